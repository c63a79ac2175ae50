#pragma once
// The records of the mails and tasks of a role.

#include <string>

#include "game/service/vo/Envelopes.h"
#include "runtime/core/Describe.h"

namespace game {

/// A mail.
class EmailVO : public AMF3VO {
    RT_CLASS(EmailVO, AMF3VO, "game.service.vo")

public:
    int id = 0;
    int roleId = 0;
    std::string subject;
    std::string description;
    /// 3 for a mail with rewards.
    int type = 0;
    /// For reward mails: item table id ":" quantity, pairs joined by ",".
    std::string type_detail;
    rt::Value send_time = nullptr;

    static void declare(rt::Describer<EmailVO>& d);
};

/// A task of the role.
class TaskVO : public AMF3VO {
    RT_CLASS(TaskVO, AMF3VO, "game.service.vo")

public:
    int id = 0;
    int roleId = 0;
    /// The task table id.
    int cid = 0;
    /// Not read by the client.
    std::string name;
    /// 1 for a main-line task.
    int type = 0;
    /// Not read by the client.
    std::string receiveTime;
    /// Progress per finish rule: parts joined by ",", each ending in ":" and the count.
    std::string progress;
    /// 2 when done and its reward can be claimed.
    int state = 0;

    static void declare(rt::Describer<TaskVO>& d);
};

} // namespace game
