// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs.h"
#include "app/t_form.h"

// The handlers of the controls that play: each turns its event into a move
// of the game and shows what the move changed. The rules are the model's;
// nothing here decides anything.

void T_Form::Etap_Click(QWidget* sender)
{
    try {
        perform([&] { return game.pressLevel(tagOf(sender)); });
    } catch (...) {
        // The guard shows the error box; the table must not keep a game half dealt.
        showChange(game.failedDeal());
        throw;
    }
}

void T_Form::tb_Warm_PlayClick()
{
    perform([&] { return game.switchWarmTimed(); });
}

void T_Form::sb_Mode_Click(QWidget* sender)
{
    perform([&] { return game.chooseMode(tagOf(sender)); });
}

void T_Form::p_Nr_MouseDown(QWidget* sender, Qt::MouseButton button, ShiftState, int, int)
{
    if (button != Qt::LeftButton || !sender)
        return;
    // A shelf panel of another level's frame is none of the game on the table.
    const int shelf = shelfOfPanel(sender);
    if (shelf < 0 || !sender->isEnabled())
        return;
    chooseShelf(shelf);
}

void T_Form::i_MouseDown(QWidget* sender, Qt::MouseButton button, ShiftState shift, int x, int y)
{
    // A click on an item is a click on its shelf.
    if (sender)
        p_Nr_MouseDown(sender->parentWidget(), button, shift, x, y);
}

void T_Form::chooseShelf(int shelf)
{
    perform([&] { return game.clickShelf(shelf); });
}

void T_Form::sb_DeleteClick()
{
    perform([&] { return game.deleteMarked(); });
}

void T_Form::t_GameTimer()
{
    perform([&] { return game.tick(); });
}
