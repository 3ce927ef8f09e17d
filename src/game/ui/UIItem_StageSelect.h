#pragma once
// One row of the stage list: a stage the table does not offer shows closed; an offered one
// shows its restaurant's name and number, and either its lock condition, the mark of the
// stage in play, or the look of a stage the player may go to.
#include <functional>
#include <string>

namespace sakanova {

class UIItem_StageSelect {
  public:
    void Initialize(int no, std::function<void(int)> callback);
    void Set();
    // The row's button.
    void OnClickSelect();

    int m_no = 0;
    bool m_openObject = false, m_closeObject = true;
    std::string m_restaurantText;
    bool m_hereObject = false, m_unlockObject = false, m_lockObject = false;
    std::string m_lockText;

  private:
    std::function<void(int)> m_selectCallback;
};

}  // namespace sakanova
