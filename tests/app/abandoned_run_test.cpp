// A run that cannot go on (memory ran out) says what it was doing and what its commit put in place: files
// already committed stay, and the line never says that nothing was written.
#include <gtest/gtest.h>

#include <string>

#include "interrupt_cleanup.h"

namespace vxhost {
namespace {

class AbandonedRun : public ::testing::Test {
 protected:
  void TearDown() override { NoteOutputWritten(""); }

  static std::string Report(const char* what, const char* doing, const char* name) {
    ::testing::internal::CaptureStderr();
    ReportAbandonedRun(what, doing, name);
    return ::testing::internal::GetCapturedStderr();
  }
};

TEST_F(AbandonedRun, SaysWhatTheCommitPutInPlaceOrThatNothingWasWritten) {
  EXPECT_EQ(Report("out of memory", "building '", "Oak tree"),
            "vxhost: out of memory while building 'Oak tree'; no output was written\n");
  NoteOutputWritten("2 files, out/t.obj .. out/t.mtl");
  EXPECT_EQ(Report("out of memory", "writing the summary", ""),
            "vxhost: out of memory while writing the summary after the output was written: 2 files, out/t.obj "
            ".. out/t.mtl\n");
}

}  // namespace
}  // namespace vxhost
