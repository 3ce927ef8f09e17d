#pragma once
// The record of a buffet stage: every field of a stage record, then the buffet's customers,
// the dishes on each buffet cook's counter, the dishes carried at each buffet line and the
// dishes on each buffet seat's table. Lines and seats are separate named lists; one never
// written stays empty.
#include "game/save/StageData.h"

namespace sakanova {

class StageBuffetData : public StageData {
  public:
    int BuffetCustomerCount = 0;
    std::vector<int> BuffetFoodCountList;
    std::vector<int> BuffetLine01;
    std::vector<int> BuffetLine02;
    std::vector<int> BuffetLine03;
    std::vector<int> BuffetLine04;
    std::vector<int> BuffetLine05;
    std::vector<int> BuffetLine06;
    std::vector<int> BuffetLine07;
    std::vector<int> BuffetLine08;
    std::vector<int> BuffetLine09;
    std::vector<int> BuffetLine10;
    std::vector<int> BuffetLine11;
    std::vector<int> BuffetLine12;
    std::vector<int> BuffetLine13;
    std::vector<int> BuffetLine14;
    std::vector<int> BuffetLine101;
    std::vector<int> BuffetLine102;
    std::vector<int> BuffetLine103;
    std::vector<int> BuffetLine104;
    std::vector<int> BuffetSeat01;
    std::vector<int> BuffetSeat02;
    std::vector<int> BuffetSeat03;
    std::vector<int> BuffetSeat04;
    std::vector<int> BuffetSeat05;
    std::vector<int> BuffetSeat06;
    std::vector<int> BuffetSeat07;
    std::vector<int> BuffetSeat08;
    std::vector<int> BuffetSeat09;
    std::vector<int> BuffetSeat10;
    std::vector<int> BuffetSeat11;
    std::vector<int> BuffetSeat12;
    std::vector<int> BuffetSeat13;
    std::vector<int> BuffetSeat14;
    std::vector<int> BuffetSeat15;
    std::vector<int> BuffetSeat16;

    // The list of buffet line 1…14 or end line 101…104; nullptr for another number.
    std::vector<int>* BuffetLine(int lineNo);
    // The list of buffet seat 1…16; nullptr for another number.
    std::vector<int>* BuffetSeat(int seatNo);

    template <class Self, class V>
    static void BuffetFields(Self& self, V& v) {
        v("BuffetCustomerCount", self.BuffetCustomerCount);
        v("BuffetFoodCountList", self.BuffetFoodCountList);
        v("BuffetLine01", self.BuffetLine01);
        v("BuffetLine02", self.BuffetLine02);
        v("BuffetLine03", self.BuffetLine03);
        v("BuffetLine04", self.BuffetLine04);
        v("BuffetLine05", self.BuffetLine05);
        v("BuffetLine06", self.BuffetLine06);
        v("BuffetLine07", self.BuffetLine07);
        v("BuffetLine08", self.BuffetLine08);
        v("BuffetLine09", self.BuffetLine09);
        v("BuffetLine10", self.BuffetLine10);
        v("BuffetLine11", self.BuffetLine11);
        v("BuffetLine12", self.BuffetLine12);
        v("BuffetLine13", self.BuffetLine13);
        v("BuffetLine14", self.BuffetLine14);
        v("BuffetLine101", self.BuffetLine101);
        v("BuffetLine102", self.BuffetLine102);
        v("BuffetLine103", self.BuffetLine103);
        v("BuffetLine104", self.BuffetLine104);
        v("BuffetSeat01", self.BuffetSeat01);
        v("BuffetSeat02", self.BuffetSeat02);
        v("BuffetSeat03", self.BuffetSeat03);
        v("BuffetSeat04", self.BuffetSeat04);
        v("BuffetSeat05", self.BuffetSeat05);
        v("BuffetSeat06", self.BuffetSeat06);
        v("BuffetSeat07", self.BuffetSeat07);
        v("BuffetSeat08", self.BuffetSeat08);
        v("BuffetSeat09", self.BuffetSeat09);
        v("BuffetSeat10", self.BuffetSeat10);
        v("BuffetSeat11", self.BuffetSeat11);
        v("BuffetSeat12", self.BuffetSeat12);
        v("BuffetSeat13", self.BuffetSeat13);
        v("BuffetSeat14", self.BuffetSeat14);
        v("BuffetSeat15", self.BuffetSeat15);
        v("BuffetSeat16", self.BuffetSeat16);
    }
    nlohmann::ordered_json ToJson() const override;
    bool FromJson(const nlohmann::ordered_json& json, std::string* error,
                  std::string* damaged = nullptr) override;
};

}  // namespace sakanova
