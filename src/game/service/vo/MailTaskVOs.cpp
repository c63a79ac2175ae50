/*
 * Ties the text names of a mail's and a task's members to the record fields that recordsFromWire
 * fills. send_time is an untyped value and keeps whatever kind arrives, whereas receiveTime is
 * declared as a text.
 */
#include "game/service/vo/MailTaskVOs.h"

namespace game {

void EmailVO::declare(rt::Describer<EmailVO>& d) {
    d.variable("id", &EmailVO::id);
    d.variable("roleId", &EmailVO::roleId);
    d.variable("subject", &EmailVO::subject);
    d.variable("description", &EmailVO::description);
    d.variable("type", &EmailVO::type);
    d.variable("type_detail", &EmailVO::type_detail);
    d.variable("send_time", &EmailVO::send_time);
}

void TaskVO::declare(rt::Describer<TaskVO>& d) {
    d.variable("id", &TaskVO::id);
    d.variable("roleId", &TaskVO::roleId);
    d.variable("cid", &TaskVO::cid);
    d.variable("name", &TaskVO::name);
    d.variable("type", &TaskVO::type);
    d.variable("receiveTime", &TaskVO::receiveTime);
    d.variable("progress", &TaskVO::progress);
    d.variable("state", &TaskVO::state);
}

} // namespace game
