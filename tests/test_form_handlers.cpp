// Handlers bound by the names a stored description gives them.
#include "TestUtil.h"
#include "app/form/template.h"
#include "setupctrls/FormHandlers.h"
#include "ui_HandlersFixture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// A form whose handlers the fixture names, but one (JumperClickk, misspelt);
// it records each call.
class FixtureForm : public TForm
{
    Q_OBJECT
public:
    FixtureForm() { setObjectName(QStringLiteral("FixtureForm")); }
    Q_INVOKABLE void FormCreate(TObject *Sender) { Calls << "FormCreate " + Name(Sender); }
    Q_INVOKABLE void PanelEnter(TObject *Sender) { Calls << "PanelEnter " + Name(Sender); }
    Q_INVOKABLE void ListChange(TObject *Sender) { Calls << "ListChange " + Name(Sender); }
    Q_INVOKABLE void EditKeyPress(TObject *Sender, char16_t &Key)
    {
        Calls << "EditKeyPress " + Name(Sender);
        Key = Key == u'a' ? u'A' : 0;
    }
    // Not invokable: a description cannot reach it.
    void JumperClick(TObject *) { Calls << "JumperClick"; }

    QStringList Calls;

private:
    static QString Name(TObject *o) { return o ? o->objectName() : QStringLiteral("-"); }
};

class FormHandlers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        description.setupUi(form.Client());
        WarningRecorder watch;
        unbound = BindHandlers(&form, form.Client());
        warnings = watch.warnings;
    }

    FixtureForm form;
    Ui::HandlersFixture description;
    QList<TUnboundHandler> unbound;
    QStringList warnings;
};

TEST_F(FormHandlers, EachEventCallsTheHandlerItsDescriptionNames)
{
    Fire(form.OnCreate, &form);
    Fire(description.Panel->OnEnter, description.Panel);
    Fire(description.List->OnChange, description.List);
    EXPECT_EQ(form.Calls,
              (QStringList{"FormCreate FixtureForm", "PanelEnter Panel", "ListChange List"}))
        << form.Calls.join(", ").toStdString();
}

TEST_F(FormHandlers, AKeyPressHandlerChangesTheTypedKey)
{
    ASSERT_TRUE(description.Edit->OnKeyPress);
    QTest::keyClicks(description.Edit, "ab");
    EXPECT_EQ(description.Edit->Text(), QStringLiteral("A"));
    EXPECT_EQ(form.Calls.count("EditKeyPress Edit"), 2);
}

TEST_F(FormHandlers, WhatCannotBeBoundIsReportedByComponentEventAndHandler)
{
    // The misspelt handler, a handler whose parameters do not fit the event,
    // and an event the component does not raise.
    const std::vector<std::array<QString, 3>> expected = {{"Edit", "OnChange", "EditKeyPress"},
                                                          {"Jumper", "OnClick", "JumperClickk"},
                                                          {"Jumper", "OnChange", "ListChange"}};
    ASSERT_EQ(unbound.size(), int(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const TUnboundHandler &u = unbound[int(i)];
        EXPECT_EQ((std::array<QString, 3>{u.Component, u.Event, u.Handler}), expected[i]) << i;
        ASSERT_LT(int(i), warnings.size());
        for (const QString &word : expected[i])
            EXPECT_TRUE(warnings[int(i)].contains(word)) << warnings[int(i)].toStdString();
    }
    // Left unbound, the events do nothing, and the rest work.
    EXPECT_FALSE(description.Jumper->OnClick);
    EXPECT_FALSE(description.Edit->OnChange);
    QTest::mouseClick(description.Jumper, Qt::LeftButton);
    EXPECT_TRUE(description.Jumper->Closed());
    EXPECT_TRUE(form.Calls.isEmpty());
}

TEST_F(FormHandlers, AHandlerOfAFormGoneDoesNothing)
{
    TNotifyEvent change = description.List->OnChange;
    {
        FixtureForm other;
        QWidget client;
        auto *list = new TComboBox(&client);
        list->setProperty("OnChange", QStringLiteral("ListChange"));
        EXPECT_TRUE(BindHandlers(&other, &client).isEmpty());
        change = list->OnChange;
    }
    Fire(change, nullptr); // no crash: the form is gone
    SUCCEED();
}

// The program's own descriptions: every handler they name is bound, and none
// is reported.
TEST(MainFormHandlers, EveryNamedHandlerIsBound)
{
    std::unique_ptr<TMainForm> main;
    QStringList seen;
    {
        WarningRecorder watch;
        main = std::make_unique<TMainForm>();
        seen = watch.warnings;
    }
    EXPECT_TRUE(seen.filter("names the handler").isEmpty()) << seen.join('\n').toStdString();
    EXPECT_TRUE(main->OnCreate);
    EXPECT_TRUE(main->BaseEdit->OnKeyPress);
    EXPECT_TRUE(main->AutoJumper->OnClick);
    EXPECT_TRUE(main->ComProtPanel->OnEnter);
    EXPECT_FALSE(main->BasePanel->OnEnter);
}

} // namespace

#include "test_form_handlers.moc"
