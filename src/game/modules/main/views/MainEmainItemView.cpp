/*
 * Writes one mail from m_objData into three text fields, formatting its sending time through
 * ServerDateTime.
 */
#include "game/modules/main/views/MainEmainItemView.h"

#include "game/common/utils/ServerDateTime.h"
#include "game/service/vo/MailTaskVOs.h"

namespace game {

void MainEmainItemView::declare(rt::Describer<MainEmainItemView>& d) {
    d.variable("txtTitle", &MainEmainItemView::txtTitle);
    d.variable("txtTime", &MainEmainItemView::txtTime);
    d.variable("txtContent", &MainEmainItemView::txtContent);
}

// A value that holds no date gives an empty text instead of an error.
std::string MainEmainItemView::timeText(const rt::Value& sendTime) {
    const rt::Date* date = sendTime.asDate();
    return date ? ServerDateTime::getDateString(*date) : std::string();
}

// Without a mail record the fields are emptied rather than left alone, so a cell used again does
// not show the mail it held before.
void MainEmainItemView::_updateUI() {
    rt::Ref<EmailVO> mail = m_objData.as<EmailVO>();
    // Plain text: a mail is written by others and may hold anything, markup included.
    if (txtTitle)
        txtTitle->setText(mail ? mail->subject : std::string());
    if (txtTime)
        txtTime->setText(mail ? timeText(mail->send_time) : std::string());
    if (txtContent)
        txtContent->setText(mail ? mail->description : std::string());
    if (skin())
        skin()->setCacheAsBitmap(true);
}

} // namespace game
