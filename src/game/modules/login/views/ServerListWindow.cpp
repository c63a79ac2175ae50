/*
 * Fills a one-column list with the configured server zones and reports the zone the player taps.
 * initView sets up the list and its click listener once, and onShow hands over the servers held by
 * configModel. A click reaches onClickItem, which sends the item's data with ServerSelectedCommand
 * and hides the window.
 */
#include "game/modules/login/views/ServerListWindow.h"

#include "game/modules/config/models/ConfigModel.h"
#include "game/modules/login/commands/LoginCommands.h"
#include "game/modules/login/views/LoginListItems.h"
#include "orvane/framework/assistant/components/CompEvent.h"
#include "orvane/mvc/Declare.h"

namespace game {

namespace {
// Outside this part of the body a tap closes the list.
const rt::Rectangle PANEL_AREA{-200, -199, 401, 398};
} // namespace

void ServerListWindow::declare(rt::Describer<ServerListWindow>& d) {
    orvane::inject(d, "configModel", &ServerListWindow::configModel);
    d.variable("listServer", &ServerListWindow::listServer);
    d.variable("bg", &ServerListWindow::bg);
}

// The argument is ignored: the base gets true even for ServerListWindow(false).
ServerListWindow::ServerListWindow(bool) : IOSWindow(true) {}

void ServerListWindow::initView() {
    IOSWindow::initView();
    listServer->setInitValue(ITEM_LAYOUT, orvane::rendererOf<ServerItem>());
    listServer->columns = 1;
    listServer->rows = ROWS;
    listServer->itemYSpace = ROW_SPACE;
    listServer->pageHeight = PAGE_HEIGHT;
    listServer->forceToPageIndex = false;
    listServer->forceArea = true;
    listServer->addEventListener(orvane::CompEvent::ITEM_CLICK,
                                 rt::listener(this, &ServerListWindow::onClickItem));
    // x runs from -200 to 201 and y from -199 to 199.
    autoHideClickOutArea = PANEL_AREA;
}

void ServerListWindow::onShow() {
    listServer->setDataSource(configModel->servers());
}

void ServerListWindow::onClickItem(orvane::CompEvent& event) {
    rt::Ref<orvane::ListItem> item = event.data().as<orvane::ListItem>();
    // An event whose data is no ListItem chooses nothing and leaves the window open.
    if (!item)
        return;
    sendCommand<ServerSelectedCommand>(item->data());
    hide();
}

} // namespace game
