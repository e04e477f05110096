/*
 * Checks, byte for byte, what a progress display writes for status changes and object builds, on a
 * terminal and without one. The status and build calls name no display, so they reach it through
 * state shared by the whole process, and it hears them only while it lives. Its output goes to a
 * temporary file that the tests read back piece by piece. Most timing comes from a clock set by
 * hand, so quiet times and redraw intervals pass without waiting. The file and the clock are
 * declared before the display, which uses both and must go first.
 */
#include "progress_display.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "build_activity.h"
#include "host/build_progress.h"
#include "host/objects.h"

namespace vxhost {
namespace {

// What a display wrote to a temporary file, read back.
class Output {
 public:
  Output() : file_(std::tmpfile()) {}
  // Closing also deletes the file, as tmpfile() promises; a copy of this object would close it a
  // second time.
  ~Output() { std::fclose(file_); }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  std::FILE* File() const { return file_; }
  // Everything written since the last call.
  std::string Take() {
    // The display writes through this same stream, and C requires a flush or a seek between
    // writing and reading.
    std::fflush(file_);
    std::fseek(file_, static_cast<long>(read_), SEEK_SET);
    std::string text;
    // An int, so that EOF stays distinct from every byte value.
    for (int c; (c = std::fgetc(file_)) != EOF;) text += static_cast<char>(c);
    // The next call starts here: after the 4 bytes of kClear and the 23 of "Caching Wind
    // Simulation", at offset 27.
    read_ += text.size();
    // Puts the stream back at its end, so the display's next write is appended; the seek is also
    // what allows writing after reading.
    std::fseek(file_, 0, SEEK_END);
    return text;
  }

 private:
  std::FILE* file_;
  std::size_t read_ = 0;
};

// A clock the test moves, for a display to read.
class InjectedClock {
 public:
  InjectedClock() = default;
  InjectedClock(const InjectedClock&) = delete;
  InjectedClock& operator=(const InjectedClock&) = delete;

  ProgressDisplay::Clock Source() {
    // The function holds a pointer to this clock, so the clock must stay in place and outlive the
    // display; that is why it cannot be copied.
    return [this] { return now; };
  }

  // In milliseconds, as are the quiet times given to the display.
  double now = 0.0;
};

std::unique_ptr<host::BaseObject> Named(const std::string& name) {
  auto object = std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT);
  object->SetName(name);
  return object;
}

// Back to the first column, then erase to the end of the line, so a shorter text leaves nothing of
// a longer one.
constexpr char kClear[] = "\r\033[K";

std::string Shown(bool terminal) {
  Output out;
  {
    ProgressDisplay display(out.File(), terminal, 0.0);
    host::SetStatusText("Caching Wind Simulation");
    host::SetStatusPercentage(50);
    host::SetStatusPercentage(50);  // no change, nothing new shown
    host::SetStatusPercentage(100);
    host::ClearStatus();
  }
  // A display still listening after its destruction would add a 10% line to the text returned
  // below.
  host::SetStatusPercentage(10);  // the display is gone
  host::ClearStatus();
  return out.Take();
}

TEST(ProgressDisplay, PlainLinesWhenNotATerminal) {
  EXPECT_EQ(Shown(false), "Caching Wind Simulation: 50%\nCaching Wind Simulation: 100%\n");
}

TEST(ProgressDisplay, WithoutATerminalALineWhenTheTextChangesAndEachQuarter) {
  Output out;
  {
    ProgressDisplay display(out.File(), false, 0.0);
    host::SetStatusText("Writing a.obj: Trunk");
    // Of these sixty changes three give a line: the first percentage, 1, and the quarters 25 and
    // 50.
    for (int percent = 1; percent <= 60; ++percent) host::SetStatusPercentage(percent);
    // The percentage stays at 60 when the text changes, hence the line "Leaves: 60%" before the
    // next quarter, 75.
    host::SetStatusText("Writing a.obj: Leaves");
    for (int percent = 61; percent <= 100; ++percent) host::SetStatusPercentage(percent);
    host::ClearStatus();
  }
  EXPECT_EQ(out.Take(),
            "Writing a.obj: Trunk: 1%\nWriting a.obj: Trunk: 25%\nWriting a.obj: Trunk: 50%\n"
            "Writing a.obj: Leaves: 60%\nWriting a.obj: Leaves: 75%\nWriting a.obj: Leaves: 100%\n");
}

TEST(ProgressDisplay, WorkDoneWithinTheQuietTimeShowsNothing) {
  InjectedClock clock;
  Output out;
  {
    ProgressDisplay display(out.File(), false, 1000.0, clock.Source());
    host::SetStatusText("Writing a.obj: Trunk");
    host::SetStatusPercentage(50);
    // Reaching the quiet time is enough for a status, while a build must exceed it. The 50%
    // reported earlier is dropped and not written late.
    clock.now = 1000.0;
    host::SetStatusPercentage(60);
    host::ClearStatus();
  }
  EXPECT_EQ(out.Take(), "Writing a.obj: Trunk: 60%\n");
}

TEST(ProgressDisplay, ARedrawnBarOnATerminal) {
  InjectedClock clock;
  Output out;
  {
    ProgressDisplay display(out.File(), true, 0.0, clock.Source());
    host::SetStatusText("Caching Wind Simulation");
    EXPECT_EQ(out.Take(), std::string(kClear) + "Caching Wind Simulation");  // no percentage yet: no bar
    clock.now = 100.0;
    host::SetStatusPercentage(50);
    // The bar has 30 cells, so 50% fills 15; the percentage is padded to three places to keep the
    // text from shifting.
    EXPECT_EQ(out.Take(), std::string(kClear) + "[###############               ]  50% Caching Wind Simulation");
    clock.now = 200.0;
    host::SetStatusPercentage(100);
    EXPECT_EQ(out.Take(), std::string(kClear) + "[##############################] 100% Caching Wind Simulation");
    host::ClearStatus();
    EXPECT_EQ(out.Take(), kClear);  // cleared at once, no leftover bar
  }
  EXPECT_EQ(out.Take(), "");
}

TEST(ProgressDisplay, ATerminalLineChangesAtMostEveryRedrawInterval) {
  InjectedClock clock;
  Output out;
  ProgressDisplay display(out.File(), true, 0.0, clock.Source());
  host::SetStatusText("Writing a.obj: Trunk");
  // Comes at the same instant as the text's drawing, so it is held back and the line has no bar
  // yet.
  host::SetStatusPercentage(1);
  EXPECT_EQ(out.Take(), std::string(kClear) + "Writing a.obj: Trunk");
  for (int percent = 2; percent <= 40; ++percent) host::SetStatusPercentage(percent);
  EXPECT_EQ(out.Take(), "");  // held back: within the interval of the last drawing
  clock.now = 99.0;
  display.Refresh();
  EXPECT_EQ(out.Take(), "");
  clock.now = 100.0;
  display.Refresh();
  // Only the latest of the held changes is drawn: 40% of 30 cells is 12.
  EXPECT_EQ(out.Take(), std::string(kClear) + "[############                  ]  40% Writing a.obj: Trunk");
  display.Refresh();
  EXPECT_EQ(out.Take(), "");  // nothing changed
  host::ClearStatus();
}

TEST(ProgressDisplay, ABuildShowsItsObjectPhaseAndPercentageOnceItRunsLongerThanTheQuietTime) {
  InjectedClock clock;
  Output out;
  const auto oak = Named("Oak tree");
  {
    ProgressDisplay display(out.File(), true, 1000.0, clock.Source());
    {
      // The build's quiet time runs from here, at 0, and not from its latest phase: 1000 is still
      // silent, 1001 draws.
      const host::BuildProgressScope pass(*oak);
      host::ReportBuildPhase("trunk", 0);
      clock.now = 400.0;
      host::ReportBuildPhase("branches level 1", 10);
      clock.now = 1000.0;
      display.Refresh();
      EXPECT_EQ(out.Take(), "");  // not yet longer than a second
      clock.now = 1001.0;
      display.Refresh();  // no report came, the ticker draws it
      EXPECT_EQ(out.Take(), std::string(kClear) + "[###                           ]  10% Building Oak tree: branches level 1");
      clock.now = 1050.0;
      host::ReportBuildPhase("leaves", 55);
      EXPECT_EQ(out.Take(), "");  // held back
      clock.now = 1101.0;
      display.Refresh();
      // 100 ms after the drawing at 1001. 55% of 30 cells is 16.5, rounded down to 16.
      EXPECT_EQ(out.Take(), std::string(kClear) + "[################              ]  55% Building Oak tree: leaves");
      clock.now = 1120.0;
    }
    EXPECT_EQ(out.Take(), kClear);  // the pass is over: cleared at once
  }
  EXPECT_EQ(out.Take(), "");
}

TEST(ProgressDisplay, SeveralBuildsShowTheLongestRunning) {
  const auto oak = Named("Oak");
  const auto birch = Named("Birch");
  const auto grass = Named("Grass");
  // Each event carries a pointer to its object besides the name, so the objects are kept alive for
  // the whole test.
  const auto event = [](host::BuildStage stage, const host::BaseObject& object, const std::string& phase = {},
                        int percentage = 0) {
    return host::BuildProgress{stage, &object, object.GetName(), phase, percentage};
  };
  BuildActivity activity;
  activity.Update(event(host::BuildStage::kStarted, *oak), 0.0);
  activity.Update(event(host::BuildStage::kStarted, *birch), 300.0);
  activity.Update(event(host::BuildStage::kPhase, *birch, "leaves", 70), 400.0);
  EXPECT_EQ(activity.Shown(1000.0, 1000.0), std::nullopt);
  // Oak began first and reports no phase: its text without a percentage.
  EXPECT_EQ(activity.Shown(1001.0, 1000.0), (host::StatusBarState{"Building Oak (1 more building)", -1}));
  activity.Update(event(host::BuildStage::kFinished, *oak), 1200.0);
  EXPECT_EQ(activity.Shown(1200.0, 1000.0), std::nullopt);  // Birch has built for less than a second
  // Birch began at 300, so at 1200 it had run 900 ms and now 1100: its own start counts, not the
  // moment Oak finished.
  EXPECT_EQ(activity.Shown(1400.0, 1000.0), (host::StatusBarState{"Building Birch: leaves", 70}));
  activity.Update(event(host::BuildStage::kFinished, *birch), 1500.0);
  activity.Update(event(host::BuildStage::kStarted, *grass), 1500.0);
  EXPECT_EQ(activity.Shown(2000.0, 1000.0), std::nullopt);  // a new pass has its own quiet time
}

TEST(ProgressDisplay, BuildsShowNothingWithoutATerminal) {
  InjectedClock clock;
  Output out;
  const auto oak = Named("Oak");
  {
    ProgressDisplay display(out.File(), false, 0.0, clock.Source());
    // Declared after the display, so the pass ends while the display still listens. Even with no
    // quiet time and 5000 ms gone by, a build writes no plain lines, unlike a status.
    const host::BuildProgressScope pass(*oak);
    host::ReportBuildPhase("trunk", 0);
    clock.now = 5000.0;
    host::ReportBuildPhase("leaves", 60);
    display.Refresh();
  }
  EXPECT_EQ(out.Take(), "");
}

}  // namespace
}  // namespace vxhost
