#pragma once
// What a play run charts: the boss's money, what he earned and what he spent, sampled every
// game minute, with a mark where each step of the restaurant's script completed and where he
// travelled on to the next restaurant.
#include <string>

#include "app/cli/SvgChart.h"

namespace sakanova::cli {

class PlayChart {
  public:
    // Once a frame, with the game seconds played so far.
    void Frame(double gameSeconds);
    // The last sample, at the end of the run.
    void Finish(double gameSeconds);
    int StepMarks() const { return m_stepMarks; }
    // "step 4 of 10 (restaurant 1)", or empty before a restaurant is in play.
    static std::string StepText();
    const SvgChart& Chart() const { return m_chart; }

  private:
    void Sample(double minute);

    SvgChart m_chart = Init();
    static SvgChart Init();
    double m_nextSample = 0;
    int m_stageNo = -1;
    int m_lv = 0;
    int m_stepMarks = 0;
};

}  // namespace sakanova::cli
