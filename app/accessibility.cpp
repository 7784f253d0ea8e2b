// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility.h"

#include "app/action_guard.h"
#include "app/announcements.h"
#include "app/t_form.h"
#include "draw/description_view.h"
#include "puzzle/description_pieces.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>

#include <array>

namespace {


// Returns the T_Form only when the widget's top-level window is one. A null widget or any other
// window gives null, which the factory uses to leave foreign windows with Qt's own interfaces.
T_Form* formOf(const QWidget* widget)
{
    return widget ? qobject_cast<T_Form*>(widget->window()) : nullptr;
}

// By name, not by tag: a control may be asked for its interface while it
// is being made, before its tag is set, and the interface is kept.
bool isShelf(const QObject* control)
{
    // The pattern is anchored at both ends, so it takes only the whole names p_No_0 to p_No_5 and
    // P_Nr_0 to P_Nr_9, P_Nr_A and P_Nr_B. For example, "p_No_6" and "xp_No_1" do not match. It is
    // static, so it is compiled once for all calls.
    static const QRegularExpression shelfName(QStringLiteral("^(p_No_[0-5]|P_Nr_[0-9AB])$"));
    return control && shelfName.match(control->objectName()).hasMatch();
}

// The shelf index of a shelf panel, or -1 when it does not belong to the
// frame of the current level.
int shelfIndexOf(const T_Form& form, const QWidget* panel)
{
    // The result must be checked for a negative value before it is used as a shelf index, as
    // doAction and the Description text do.
    return form.shelfOfPanel(panel);
}

// The items of shelf i in slot order, as the game dealt them.
QStringList shelfItems(const T_Form& form, int shelf)
{
    // Each code of the shelf is turned into its spoken name, and the order of the codes is kept. A
    // shelf with no codes gives an empty list, which ShelfAccessible reads as a bare "Półka n".
    QStringList items;
    for (const QString& code : form.model().shelfCodes(shelf))
        items << form.model().spokenName(code);
    return items;
}

// The shelves of a frame that stand on the table, in reading order on
// screen (top row first): the rows only place them, so a screen reader's
// "where am I" counts a shelf among the shelves, not within its row.
QList<QWidget*> shelvesOfFrame(const QWidget* frame)
{
    QList<QWidget*> shelves;
    // A missing or hidden frame gives no shelves, so its list reports zero children while it is
    // off screen.
    if (!frame || !frame->isVisible())
        return shelves;
    // The walk goes exactly two levels down: the frame's direct children are the rows, and their
    // direct children are the shelves. Rows are never reported, and hidden shelves are dropped.
    for (QWidget* row : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        for (QWidget* shelf : row->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (isShelf(shelf) && shelf->isVisible())
                shelves << shelf;
    // Both centres are mapped into the frame's coordinates, so shelves in different rows can be
    // compared. They are ordered by y, then by x. For example, centres (200,50) and (40,120) put
    // the first shelf ahead, because 50 < 120.
    std::sort(shelves.begin(), shelves.end(), [frame](const QWidget* a, const QWidget* b) {
        const QPoint pa = a->mapTo(frame, a->rect().center());
        const QPoint pb = b->mapTo(frame, b->rect().center());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    // The list is rebuilt on every call, with no cache. This keeps childCount, child and
    // indexOfChild in agreement with the layout as it stands.
    return shelves;
}

// Only these two panel names count as shelf frames. Both ShelfListAccessible and
// ShelfAccessible::parent rely on this test, so the tree's two directions stay consistent.
bool isShelfFrame(const QObject* control)
{
    return control && (control->objectName() == QLatin1String("p_Fr_06") || control->objectName() == QLatin1String("p_Fr_12"));
}

// A list named "Półki" whose children are the shelves themselves, with the row panels left out of
// the accessible tree.
class ShelfListAccessible : public QAccessibleWidget {
public:
    explicit ShelfListAccessible(QWidget* frame) : QAccessibleWidget(frame, QAccessible::List, QStringLiteral("Półki")) {}
    int childCount() const override { return int(shelvesOfFrame(widget()).size()); }
    QAccessibleInterface* child(int index) const override
    {
        // QList::value gives a null widget for an index outside the list, instead of reading past
        // its end.
        return QAccessible::queryAccessibleInterface(shelvesOfFrame(widget()).value(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // A child that is not one of the current shelves gives -1 through indexOf. A null child
        // also gives -1.
        return child ? int(shelvesOfFrame(widget()).indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }
};

// A shelf as a list item: its name lists its items, and its description gives its mark and, once
// the deal is decided, whether it matches.
class ShelfAccessible : public QAccessibleWidget {
public:
    explicit ShelfAccessible(Panel* shelf) : QAccessibleWidget(shelf, QAccessible::ListItem) {}

    QAccessibleInterface* parent() const override
    {
        // The reported parent skips the row: when the row sits in a shelf frame, the frame's list
        // becomes the parent. This mirrors ShelfListAccessible's children; otherwise the default
        // parent is used.
        const QWidget* row = widget()->parentWidget();
        return row && isShelfFrame(row->parentWidget()) ? QAccessible::queryAccessibleInterface(row->parentWidget())
                                                         : QAccessibleWidget::parent();
    }

    QString text(QAccessible::Text t) const override
    {
        const T_Form* form = formOf(widget());
        if (!form)
            return QAccessibleWidget::text(t);
        const int shelf = shelfIndexOf(*form, widget());
        if (t == QAccessible::Name) {
            // The caption is trimmed before use. For example, a caption " 3 " with items A and B
            // gives "Półka 3: A, B".
            const QString number = static_cast<const Panel*>(widget())->caption().trimmed();
            const QStringList items = shelfItems(*form, shelf);
            return items.isEmpty() ? QStringLiteral("Półka %1").arg(number)
                                   : QStringLiteral("Półka %1: %2").arg(number, items.join(QStringLiteral(", ")));
        }
        if (t == QAccessible::Description) {
            // Each state word is added only when it applies. A shelf that is neither marked nor
            // decided gives an empty string, and spokenControl then says the name alone.
            QStringList states;
            const GameModel& game = form->model();
            if (game.marked(shelf))
                states << QStringLiteral("zaznaczona");
            // The shelf >= 0 test keeps matches() from being asked about a panel outside the
            // current level's frame.
            if (shelf >= 0 && game.decided())
                states << (game.matches(shelf) ? QStringLiteral("pasuje do opisu")
                                               : QStringLiteral("nie pasuje do opisu"));
            return states.join(QStringLiteral(", "));
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (const T_Form* form = formOf(widget())) {
            const int shelf = shelfIndexOf(*form, widget());
            const GameModel& game = form->model();
            // A shelf stays checkable while it is marked, even outside mark mode. This way a
            // marked shelf still reports checked after the mode changes.
            s.checkable = form->playState().N_Mode == GameModel::MarkMode || game.marked(shelf);
            s.checked = game.marked(shelf);
        }
        return s;
    }

    QStringList actionNames() const override
    {
        // Only a visible, enabled shelf offers the press action, so screen readers do not list an
        // action that doAction would refuse.
        return widget()->isVisible() && widget()->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override
    {
        // The same press of the left button a mouse gives.
        T_Form* form = formOf(widget());
        // The visibility and enabled checks are repeated, because a screen reader may call
        // doAction without asking actionNames first.
        if (form && action == pressAction() && widget()->isVisible() && widget()->isEnabled()) {
            const int shelf = shelfIndexOf(*form, widget());
            // Only a shelf of the current level's frame is chosen; -1 from another frame does
            // nothing.
            if (shelf >= 0)
                guardedAction([&] { form->chooseShelf(shelf); });
        }
    }
};

// An item image on a shelf.
class SlotAccessible : public QAccessibleWidget {
public:
    // One item picture of a shelf, named by the item in its slot.
    explicit SlotAccessible(QWidget* slot) : QAccessibleWidget(slot, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override
    {
        const T_Form* form = formOf(widget());
        if (t != QAccessible::Name || !form)
            return QAccessibleWidget::text(t);
        return item();
    }
    QAccessible::State state() const override
    {
        // The spare fifth slot of the small shelves shows no item.
        QAccessible::State s = QAccessibleWidget::state();
        // QList::value gives an empty string for a slot past the shelf's items. For example, tag 5
        // on a shelf with four items gives slot 4, which is empty, so that picture is reported
        // invisible.
        s.invisible = s.invisible || item().isEmpty();
        return s;
    }

private:
    QString item() const
    {
        const T_Form* form = formOf(widget());
        // Tags are 1-based, so tag 1 reads item 0. The parent widget is the shelf, because the
        // factory makes this interface only for pictures inside a shelf.
        const int slot = tagOf(widget()) - 1;
        return form ? shelfItems(*form, shelfIndexOf(*form, widget()->parentWidget())).value(slot) : QString();
    }
};

// A panel that shows a text: the message bar, the results' values, the
// timed-play panel.
class CaptionAccessible : public QAccessibleWidget {
public:
    // The name is always the panel's current caption. The role is chosen by the factory: a static
    // text for the message bar and a pane for the timed-play panel.
    CaptionAccessible(Panel* panel, QAccessible::Role role) : QAccessibleWidget(panel, role) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Panel*>(widget())->caption();
        return QAccessibleWidget::text(t);
    }
};

// The results panel as a table: a row per level, its cells the level, the
// most games completed in one round and the best time, read from the
// value boxes as they stand.
class ResultCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // A virtual cell with no QObject of its own, registered by ResultsAccessible. The panel is
    // held through a QPointer, so the cell turns invalid once the panel is destroyed.
    ResultCell(QWidget* panel, int row, int column) : panel(panel), row(row), column(column) {}

    bool isValid() const override { return !panel.isNull(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(panel); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        // Column 0 is made from the row number alone. Columns 1 and 2 are read from the value
        // boxes found by name under the panel, and a missing box gives an empty name.
        if (column == 0)
            return QStringLiteral("Poziom %1").arg(row + 1);
        const auto* box = panel->findChild<Panel*>(shownBy());
        return box ? box->caption() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        // The cell's screen rectangle is that of its control, in global coordinates. An invalid
        // panel or a missing control gives an empty rectangle.
        const QWidget* shown = isValid() ? panel->findChild<QWidget*>(shownBy()) : nullptr;
        return shown ? QRect(shown->mapToGlobal(QPoint()), shown->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        // A cell is invisible while its panel is hidden or gone, so the table is not read while
        // the results are off screen.
        s.invisible = !isValid() || !panel->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the table cell interface is offered; any other type gives null.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column; }
    int rowIndex() const override { return row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // The table of a cell is its parent, the results panel's interface.
    QAccessibleInterface* table() const override { return parent(); }

private:
    // The control that shows the cell: the level box's header, its count or its time.
    QString shownBy() const
    {
        // Row indices are 0-based, and levels are 1-based. For example, row 1 gives "l_21" for
        // column 0, "p_2_G" for column 1 and "p_2_T" for column 2. Column 0's name is only used
        // for rect, since its text is made directly.
        const int level = row + 1;
        return column == 0   ? QStringLiteral("l_%1").arg(level) + u'1'
               : column == 1 ? QStringLiteral("p_%1_G").arg(level)
                             : QStringLiteral("p_%1_T").arg(level);
    }

    QPointer<QWidget> panel;
    int row;
    int column;
};

// The results panel as a four-by-three table. Its cells are created on first request and kept for
// the interface's lifetime.
class ResultsAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    static constexpr int Rows = 4;
    static constexpr int Columns = 3;

    explicit ResultsAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Table, QStringLiteral("Wyniki")) {}
    // Each registered cell is removed with the table. An id of 0 marks a cell that was never
    // requested.
    ~ResultsAccessible() override
    {
        for (const QAccessible::Id id : cells)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    int childCount() const override { return Rows * Columns; }
    QAccessibleInterface* child(int index) const override
    {
        // Children are numbered row-major. For example, index 7 gives row 7 / 3 = 2 and column 7 %
        // 3 = 1.
        return index >= 0 && index < Rows * Columns ? cellAt(index / Columns, index % Columns) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Only cells already created can match. An uncreated cell has no interface that could have
        // been handed out.
        for (int i = 0; i < Rows * Columns; ++i)
            if (cells[size_t(i)] && QAccessible::accessibleInterface(cells[size_t(i)]) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= Rows || column < 0 || column >= Columns)
            return nullptr;
        // A reference into the mutable array lets a const call fill the cache. Later calls return
        // the same registered interface, so assistive technology sees a stable object for each
        // cell.
        QAccessible::Id& id = cells[size_t(row * Columns + column)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new ResultCell(widget(), row, column));
        return QAccessible::accessibleInterface(id);
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int column) const override
    {
        static const QString headers[Columns] = {QStringLiteral("Poziom"),
                                                 QStringLiteral("ukończonych gier w jednej rundzie"),
                                                 QStringLiteral("najlepszy uzyskany czas")};
        // A column outside 0 to 2 gives an empty description instead of indexing past the array.
        return column >= 0 && column < Columns ? headers[column] : QString();
    }
    QString rowDescription(int row) const override { return QStringLiteral("Poziom %1").arg(row + 1); }
    int columnCount() const override { return Columns; }
    int rowCount() const override { return Rows; }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Zero-initialised: an id of 0 means "not yet registered", and both cellAt and the destructor
    // test for this.
    mutable std::array<QAccessible::Id, Rows * Columns> cells{};
};

class ButtonAccessible : public QAccessibleWidget {
public:
    // The role is fixed from the object name when the interface is made; it does not follow later
    // changes.
    explicit ButtonAccessible(FlatButton* button) : QAccessibleWidget(button, roleOf(button->objectName())) {}

    QString text(QAccessible::Text t) const override
    {
        const QString name = widget()->objectName();
        const T_Form* form = formOf(widget());
        // The accelerator is reported even for a button outside a T_Form window, because keyOf
        // needs only the name and tag.
        if (t == QAccessible::Accelerator)
            return keyOf(widget());
        if (t != QAccessible::Name || !form)
            return QAccessibleWidget::text(t);
        if (name.startsWith(QLatin1String("sb_Level_")))
            return QStringLiteral("Poziom %1").arg(tagOf(widget()) + 1);
        if (name.startsWith(QLatin1String("sb_Mode_")))
            return modeName(name.back().digitValue());
        if (name == QLatin1String("sb_Delete"))
            return QStringLiteral("Usuwanie zaznaczonych półek");
        // A check box that is checked in timed play: its name and its state agree.
        if (name == QLatin1String("tb_Warm_Play"))
            return QStringLiteral("Gra na czas");
        if (name.startsWith(QLatin1String("tb_Sound_")))
            return form->playState().B_Sound ? QStringLiteral("Dźwięk włączony") : QStringLiteral("Dźwięk wyłączony");
        if (name.startsWith(QLatin1String("tb_Help_")))
            return QStringLiteral("Zasady gry");
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const auto* button = static_cast<const FlatButton*>(widget());
        // Checkability comes from the button itself, so only buttons made checkable report a
        // checked state at all.
        s.checkable = button->isCheckable();
        // A sound button that is down means sound off: it reads as checked
        // while the sound is on.
        const T_Form* form = formOf(widget());
        // The switch is down in timed play: "Gra na czas" reads as checked then.
        s.checked = widget()->objectName().startsWith(QLatin1String("tb_Sound_")) && form
                        ? form->playState().B_Sound
                        : button->isChecked();
        return s;
    }

    QStringList actionNames() const override
    {
        return widget()->isVisible() && widget()->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override
    {
        // As a click: a hidden or disabled button does nothing.
        if (action == pressAction() && widget()->isVisible())
            static_cast<FlatButton*>(widget())->click();
    }

private:
    // Level and mode buttons are radio buttons, timed play and sound are check boxes, and every
    // other FlatButton is a plain button.
    static QAccessible::Role roleOf(const QString& name)
    {
        if (name.startsWith(QLatin1String("sb_Level_")) || name.startsWith(QLatin1String("sb_Mode_")))
            return QAccessible::RadioButton;
        if (name == QLatin1String("tb_Warm_Play") || name.startsWith(QLatin1String("tb_Sound_")))
            return QAccessible::CheckBox;
        return QAccessible::Button;
    }
    static QString keyOf(const QWidget* button)
    {
        const QString name = button->objectName();
        // The level key is the tag plus one, the same number its name speaks.
        if (name.startsWith(QLatin1String("sb_Level_")))
            return QString::number(tagOf(button) + 1);
        static const QHash<QString, QString> keys{
            {QStringLiteral("sb_Mode_0"), QStringLiteral("U")},  {QStringLiteral("sb_Mode_1"), QStringLiteral("W")},
            {QStringLiteral("sb_Mode_2"), QStringLiteral("Z")},  {QStringLiteral("sb_Delete"), QStringLiteral("Delete")},
            {QStringLiteral("tb_Warm_Play"), QStringLiteral("R")}, {QStringLiteral("tb_Sound_1"), QStringLiteral("D")},
            {QStringLiteral("tb_Sound_2"), QStringLiteral("D")}, {QStringLiteral("tb_Help_0"), QStringLiteral("F1")},
            {QStringLiteral("tb_Help_1"), QStringLiteral("F1")}};
        // A name missing from the table gives an empty accelerator through QHash::value.
        return keys.value(name);
    }
};

// The description as text: every item named in the form its sentence
// needs, the pictograms of the picture levels too.
QString descriptionText(const T_Form& form, const DescriptionView& view)
{
    // An empty view means nothing is said, even if the model holds a spoken description. This
    // keeps the text in step with what is on screen.
    const QString shown = view.plainText();
    if (shown.isEmpty())
        return {};
    const QString spoken = form.model().spokenDescription();
    // The model's spoken form is preferred. Without it, the shown text has its line breaks and
    // runs of spaces collapsed.
    return spoken.isEmpty() ? shown.simplified() : spoken;
}

class DescriptionAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // Static text with a read-only text interface, so that screen readers can move through the
    // description character by character.
    explicit DescriptionAccessible(DescriptionView* view) : QAccessibleWidget(view, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return whole();
        if (t == QAccessible::Description) {
            // The set's word is stored in the nominative ("zwierzęta"), which
            // the fruits' own "ułożenia owoców" would need declined.
            const T_Form* form = formOf(widget());
            const QString word = form ? form->setWord() : QString();
            // No set word, or the fruit set's word, gives the fixed fruit sentence; any other word
            // is put into the general sentence.
            if (word.isEmpty() || word == QLatin1String("owoce"))
                return QStringLiteral("Opis ułożenia owoców na szukanej półce");
            return QStringLiteral("Opis tego, jak %1 leżą na szukanej półce").arg(word);
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        // Shown as read-only text: the view is disabled only so that it
        // never takes the focus or a click.
        QAccessible::State s = QAccessibleWidget::state();
        s.disabled = false;
        s.readOnly = true;
        s.focusable = false;
        return s;
    }

    // The text interface, read-only, with no caret and no selection.
    QString text(int start, int end) const override { return whole().mid(start, end - start); }
    int characterCount() const override { return int(whole().size()); }
    // There is never a selection: whatever index is asked for gives an empty range at offset 0.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    QString whole() const
    {
        const T_Form* form = formOf(widget());
        // A view outside a T_Form window has no text, and characterCount is then 0.
        return form ? descriptionText(*form, *static_cast<const DescriptionView*>(widget())) : QString();
    }
};

// The round clock, read as the seconds left in the round. A label to AT-SPI:
// Orca speaks every progress bar unasked, and as a percentage.
class RoundClockAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    // The progress bar offers a value interface, so its seconds can still be read as a number
    // while its role stays static text.
    explicit RoundClockAccessible(QProgressBar* bar) : QAccessibleWidget(bar, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        // Name and value both give the seconds left, recomputed each time they are asked for. For
        // example, 45 gives "Czas rundy: zostało 45 s".
        if (t == QAccessible::Name)
            return QStringLiteral("Czas rundy: zostało %1 s").arg(secondsLeft());
        if (t == QAccessible::Value)
            return QStringLiteral("zostało %1 s").arg(secondsLeft());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return secondsLeft(); }
    void setCurrentValue(const QVariant&) override {}
    // Integer division by 10, so a clock maximum of 1205 gives 120. Without a form, the maximum is
    // 0.
    QVariant maximumValue() const override { return model() ? model()->clockMaximum() / 10 : 0; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 0; }

private:
    const GameModel* model() const
    {
        const T_Form* form = formOf(widget());
        return form ? &form->model() : nullptr;
    }
    // A clock outside a T_Form window reads 0 seconds.
    int secondsLeft() const { return model() ? model()->secondsLeft() : 0; }
};

// Pictures that only decorate (logo, badges, footer, the warm-up picture):
// left out by screen readers, so that flat review reads the game alone.
class DecorationAccessible : public QAccessibleWidget {
public:
    explicit DecorationAccessible(QWidget* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}
    // An empty name together with the invisible flag keeps screen readers from stopping on these
    // pictures.
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

bool isDecoration(const QString& name)
{
    static const QStringList pictures{QStringLiteral("i_Logo"), QStringLiteral("i_AllRights"),
                                      QStringLiteral("i_Graph"), QStringLiteral("i_Projekt_0"),
                                      QStringLiteral("i_Projekt_1"), QStringLiteral("i_Text")};
    // Only these exact names count as decoration; any other unnamed picture falls through to Qt's
    // default interface.
    return pictures.contains(name);
}

// The rules picture, read as its words with the set's own word for its items.
class RulesAccessible : public QAccessibleWidget {
public:
    explicit RulesAccessible(QWidget* picture) : QAccessibleWidget(picture, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const T_Form* form = formOf(widget());
        // Without a form, an empty word is passed on, and rulesText then uses "owoce".
        return rulesText(form ? form->setWord() : QString());
    }
};

// Qt calls this factory with the class name of each object whose interface is requested. A null
// result leaves the object to Qt's other factories.
QAccessibleInterface* trefoliaInterface(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // A non-widget object gives a null widget here, which formOf also turns into null.
    if (!formOf(widget))
        return nullptr;  // other windows keep Qt's own interfaces
    const QString name = widget->objectName();
    // The window is a frame to AT-SPI, and active while it is the active
    // window: Orca speaks the focus only inside an active frame.
    if (className == QLatin1String("T_Form"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("Panel")) {
        // The cast relies on the class name reported for the object, which is "Panel". The shelf
        // test comes before the frame and name tests, so a shelf always gets ShelfAccessible.
        auto* panel = static_cast<Panel*>(widget);
        if (isShelf(panel))
            return new ShelfAccessible(panel);
        if (isShelfFrame(panel))
            return new ShelfListAccessible(panel);
        if (name == QLatin1String("p_Komunikat"))
            return new CaptionAccessible(panel, QAccessible::StaticText);
        if (name == QLatin1String("p_Play"))
            return new CaptionAccessible(panel, QAccessible::Pane);
        if (name == QLatin1String("p_Result_2"))
            return new ResultsAccessible(panel);
        if (name == QLatin1String("_Help"))
            return new QAccessibleWidget(panel, QAccessible::Pane, QStringLiteral("Zasady gry"));
        // Every other panel only groups controls; as a frame it would pass
        // for a window of its own.
        return new QAccessibleWidget(panel, QAccessible::Pane);
    }
    if (className == QLatin1String("ImageControl")) {
        // A picture is a slot when its parent is a shelf, whatever its own name, and this test
        // runs before the rules and decoration names.
        if (isShelf(widget->parentWidget()))
            return new SlotAccessible(widget);
        if (name == QLatin1String("i_Help"))
            return new RulesAccessible(widget);
        if (isDecoration(name))
            return new DecorationAccessible(widget);
        // Other pictures keep whatever interface Qt gives them.
        return nullptr;
    }
    if (className == QLatin1String("FlatButton"))
        return new ButtonAccessible(static_cast<FlatButton*>(widget));
    if (className == QLatin1String("DescriptionView"))
        return new DescriptionAccessible(static_cast<DescriptionView*>(widget));
    // Only the progress bar named pb_Note is replaced; other progress bars keep Qt's interface.
    if (className == QLatin1String("QProgressBar") && name == QLatin1String("pb_Note"))
        return new RoundClockAccessible(static_cast<QProgressBar*>(widget));
    return nullptr;
}

}  // namespace

QString modeName(int mode)
{
    switch (mode) {
    case GameModel::RemoveMode: return QStringLiteral("Tryb usuwania półki, która nie pasuje do opisu");
    case GameModel::PointMode: return QStringLiteral("Tryb wskazywania półki, która pasuje do opisu");
    case GameModel::MarkMode: return QStringLiteral("Tryb zaznaczania półek, które nie pasują do opisu");
    // Any other value, such as -1 from a button name without a digit, gives an empty string.
    default: return {};
    }
}

// The name and the description of the control's interface are joined with a comma. For example, a
// marked shelf reads "Półka 3: A, B, zaznaczona". A control without an interface gives an empty
// string.
QString spokenControl(QWidget* control)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (!iface)
        return {};
    const QString name = iface->text(QAccessible::Name);
    const QString state = iface->text(QAccessible::Description);
    return state.isEmpty() ? name : name + QStringLiteral(", ") + state;
}

void installAccessibility(T_Form* form)
{
    // The static initialiser runs the installation only on the first call, so a second form cannot
    // install the factory twice. The window name is still set on each call.
    static const bool installed = [] {
        QAccessible::installFactory(trefoliaInterface);
        return true;
    }();
    Q_UNUSED(installed);
    // The keys are told with the rules (F1), not at every start.
    form->setAccessibleName(QStringLiteral("Trefolia"));
}
