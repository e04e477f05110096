#include "progress_display.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host/timer.h"

namespace vxhost {
namespace {

std::string Shown(bool terminal) {
  std::FILE* out = std::tmpfile();
  {
    ProgressDisplay display(out, terminal, 0.0);
    host::SetStatusText("Caching Wind Simulation");
    host::SetStatusPercentage(50);
    host::SetStatusPercentage(50);  // no change, nothing new shown
    host::SetStatusPercentage(100);
    host::ClearStatus();
  }
  host::SetStatusPercentage(10);  // the display is gone
  host::ClearStatus();
  std::rewind(out);
  std::string text;
  for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
  std::fclose(out);
  return text;
}

TEST(ProgressDisplay, PlainLinesWhenNotATerminal) {
  EXPECT_EQ(Shown(false), "Caching Wind Simulation: 50%\nCaching Wind Simulation: 100%\n");
}

TEST(ProgressDisplay, WithoutATerminalALineWhenTheTextChangesAndEachQuarter) {
  std::FILE* out = std::tmpfile();
  {
    ProgressDisplay display(out, false, 0.0);
    host::SetStatusText("Writing a.obj: Trunk");
    for (int percent = 1; percent <= 60; ++percent) host::SetStatusPercentage(percent);
    host::SetStatusText("Writing a.obj: Leaves");
    for (int percent = 61; percent <= 100; ++percent) host::SetStatusPercentage(percent);
    host::ClearStatus();
  }
  std::rewind(out);
  std::string text;
  for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
  std::fclose(out);
  EXPECT_EQ(text,
            "Writing a.obj: Trunk: 1%\nWriting a.obj: Trunk: 25%\nWriting a.obj: Trunk: 50%\n"
            "Writing a.obj: Leaves: 60%\nWriting a.obj: Leaves: 75%\nWriting a.obj: Leaves: 100%\n");
}

TEST(ProgressDisplay, WorkDoneWithinTheQuietTimeShowsNothing) {
  double now = 0.0;
  host::SetTimerSource([&now] { return now; });
  std::FILE* out = std::tmpfile();
  {
    ProgressDisplay display(out, false, 1000.0);
    host::SetStatusText("Writing a.obj: Trunk");
    host::SetStatusPercentage(50);
    now = 1000.0;
    host::SetStatusPercentage(60);
    host::ClearStatus();
  }
  host::SetTimerSource({});
  std::rewind(out);
  std::string text;
  for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
  std::fclose(out);
  EXPECT_EQ(text, "Writing a.obj: Trunk: 60%\n");
}

TEST(ProgressDisplay, ARedrawnBarOnATerminal) {
  const std::string shown = Shown(true);
  EXPECT_NE(shown.find("\r\033[K[###############               ]  50% Caching Wind Simulation"), std::string::npos);
  EXPECT_NE(shown.find("[##############################] 100% Caching Wind Simulation"), std::string::npos);
  EXPECT_EQ(shown.back(), 'K');  // cleared at the end, no leftover bar
}

}  // namespace
}  // namespace vxhost
