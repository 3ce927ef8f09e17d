#pragma once
// Holds the save's record writes for the length of a scope and writes them together at its
// end, in one transaction: a change that touches the player record and a stage record is
// either stored whole or not at all.
#include "game/save/UserDataManager.h"

namespace sakanova {

class SaveWriteGroup {
  public:
    explicit SaveWriteGroup(UserDataManager* user) : m_user(user) {
        if (m_user) m_user->BeginWriteGroup();
    }
    ~SaveWriteGroup() {
        if (m_user) m_user->EndWriteGroup();
    }
    SaveWriteGroup(const SaveWriteGroup&) = delete;
    SaveWriteGroup& operator=(const SaveWriteGroup&) = delete;

  private:
    UserDataManager* m_user;
};

}  // namespace sakanova
