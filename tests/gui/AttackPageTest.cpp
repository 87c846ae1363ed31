// The attack-power page (tab 1): the job and weapon lists, when the job and
// weapon factors are taken, the computed attack, bad entries and the names a
// screen reader hears.
#include "GuiTestSupport.h"

#include <QAccessible>

#include <utility>
#include <vector>

namespace guitest {
namespace {

class AttackPage : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ClickTab(1);
    }
    void Calculate() { Click(Button(Attack(), 1052)); }
    QComboBox* Jobs() { return Combo(Attack(), 1050); }
    QComboBox* Weapons() { return Combo(Attack(), 1051); }
    QString Result() { return Label(Attack(), 1123)->text(); }
};

QString ResultText(int attack)
{
    return QStringLiteral("계산된 공격력(마력) : %1").arg(attack);
}

TEST_F(AttackPage, ListsStartOnTheFirstJob)
{
    ASSERT_TRUE(Widget(Attack()).isVisible());
    EXPECT_EQ(Jobs()->count(), 38);
    EXPECT_EQ(Jobs()->itemText(0), "제로");
    EXPECT_EQ(Jobs()->currentIndex(), 0);
    EXPECT_EQ(ComboItems(Weapons()), QStringList({"태도", "대검"}));
    EXPECT_EQ(Weapons()->currentText(), "태도");
    EXPECT_EQ(Result(), ResultText(0));
}

// The start figures with a job and weapon picked as a user does.
TEST_F(AttackPage, CalculateUsesTheSelectedJobAndWeapon)
{
    struct Case {
        const char* job;
        const char* weapon;
        int attack;
    };
    const Case cases[] = {
        {"제로", "태도", 92},
        {"제로", "대검", 82},
        {"히어로", "두손검", 85}, // job factor 1.0746 for a two-handed weapon
        {"히어로", "한손검", 94}, // 1.0833 for a one-handed one
        {"비숍", "스태프", 102},  // job factor 1.2
    };
    ModalWatcher watcher;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.job) + " " + c.weapon);
        Pick(Jobs(), c.job);
        Pick(Weapons(), c.weapon);
        Calculate();
        EXPECT_EQ(Result(), ResultText(c.attack));
        EXPECT_EQ(Attack().m_attackResult, c.attack);
    }
    EXPECT_TRUE(watcher.Shown().empty());
    // Calculate leaves the boxes as they are.
    EXPECT_EQ(EditTexts(Attack(), {1035, 1036, 1037, 1038, 1039, 1040}),
              QStringList({"5000", "1000", "100", "0", "0", "0"}));
}

// Picking a job refills the weapon list and takes the job's factor; the
// result stays until the next Calculate.
TEST_F(AttackPage, PickingAJobRefillsTheWeaponsAndTakesItsFactor)
{
    struct Case {
        const char* job;
        QStringList weapons;
        double jobFactor;
    };
    const Case cases[] = {
        {"히어로", {"두손검", "두손도끼", "한손검", "한손도끼"}, 1.0},
        {"키네시스", {"ESP 리미터"}, 1.0},
        {"썬,콜", {"스태프", "완드"}, 1.2},
        {"불,독", {"스태프", "완드"}, 1.2},
        {"비숍", {"스태프", "완드"}, 1.2},
        {"플레임위자드", {"스태프", "완드"}, 1.2},
        {"배틀메이지", {"스태프"}, 1.0},
        {"제로", {"태도", "대검"}, 1.0},
    };
    ModalWatcher watcher;
    Calculate();
    ASSERT_EQ(Result(), ResultText(92));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        Pick(Jobs(), c.job);
        EXPECT_EQ(ComboItems(Weapons()), c.weapons);
        EXPECT_EQ(Weapons()->currentIndex(), 0);
        EXPECT_EQ(Attack().m_jobFactor, c.jobFactor);
        EXPECT_EQ(Attack().m_weaponFactor, 1.34); // taken only by Calculate
        EXPECT_EQ(Result(), ResultText(92));
        EXPECT_EQ(Attack().m_attackResult, 92);
    }
    EXPECT_TRUE(watcher.Shown().empty());
}

TEST_F(AttackPage, PickingAJobReadsTheBoxes)
{
    ModalWatcher watcher;
    Type(Edit(Attack(), 1036), "2000");
    Type(Edit(Attack(), 1040), "12.5");
    Pick(Jobs(), "아란");
    EXPECT_EQ(Attack().m_mainStat, 2000);
    EXPECT_EQ(Attack().m_attackPercent, 12.5);
    EXPECT_EQ(Result(), ResultText(0));
    EXPECT_TRUE(watcher.Shown().empty());
}

// The box refuses a main stat of 0, but the computation takes it.
TEST_F(AttackPage, MainStatZeroIsReportedYetComputed)
{
    const QString message = "1에서 150000 사이의 숫자를 입력하십시오.";
    ModalWatcher watcher;
    Type(Edit(Attack(), 1036), "0");
    Calculate(); // 5000 / (0 * 4 + 100) / 1.34 * 100 = 3731.3..., rounded up
    EXPECT_EQ(watcher.Messages(), QStringList({message}));
    EXPECT_EQ(Result(), ResultText(3732));

    Pick(Jobs(), "아란"); // one step down the list: one job change
    EXPECT_EQ(watcher.Messages(), QStringList({message, message}));
    EXPECT_EQ(ComboItems(Weapons()), QStringList({"폴암"}));
    EXPECT_EQ(Attack().m_jobFactor, 1.0);
    EXPECT_EQ(Result(), ResultText(3732));

    Calculate(); // 5000 / 100 / 1.49 * 100 = 3355.7...
    EXPECT_EQ(watcher.Messages(), QStringList({message, message, message}));
    EXPECT_EQ(Result(), ResultText(3356));
    EXPECT_EQ(Edit(Attack(), 1036)->text(), "0");
}

// A figure outside what the computation takes gives no result.
TEST_F(AttackPage, FiguresOutOfRangeGiveNoResult)
{
    struct Case {
        int edit;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {1035, "0", "1에서 99999999 사이의 숫자를 입력하십시오."},
        {1035, "100000000", "1에서 99999999 사이의 숫자를 입력하십시오."},
        {1036, "150001", "1에서 150000 사이의 숫자를 입력하십시오."},
        {1037, "20001", "1에서 20000 사이의 숫자를 입력하십시오."},
        {1038, "600", "0에서 500 사이의 숫자를 입력하십시오."},
        {1039, "-1", "0에서 500 사이의 숫자를 입력하십시오."},
        {1040, "500.5", "0에서 500 사이의 숫자를 입력하십시오."},
    };
    Calculate();
    ASSERT_EQ(Result(), ResultText(92));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QLineEdit* edit = Edit(Attack(), c.edit);
        const QString before = edit->text();
        {
            ModalWatcher watcher;
            Type(edit, c.text);
            Calculate();
            EXPECT_EQ(watcher.Messages(), QStringList({QString::fromUtf8(c.message)}));
            EXPECT_EQ(Result(), ResultText(0));
            EXPECT_EQ(Attack().m_attackResult, 0);
            EXPECT_EQ(edit->text(), c.text);
        }
        ModalWatcher watcher;
        Type(edit, before);
        Calculate();
        EXPECT_TRUE(watcher.Shown().empty());
        EXPECT_EQ(Result(), ResultText(92));
    }
}

// Calculate reads the leading number but leaves the text as typed.
TEST_F(AttackPage, CalculateDoesNotRewriteTheBoxes)
{
    ModalWatcher watcher;
    Type(Edit(Attack(), 1035), "5000abc");
    Type(Edit(Attack(), 1036), "1e3");
    Calculate();
    EXPECT_TRUE(watcher.Shown().empty());
    EXPECT_EQ(Result(), ResultText(92));
    EXPECT_EQ(EditTexts(Attack(), {1035, 1036}), QStringList({"5000abc", "1e3"}));
}

TEST_F(AttackPage, InputsAreNamedAfterTheirCaptions)
{
    const std::vector<std::pair<int, QString>> cases{
        {1050, "1. 직업 :"},          {1051, "2. 사용 무기 :"},        {1035, "3. 최대 스탯 공격력 :"},
        {1036, "4. 스탯창 주스탯 :"}, {1037, "5. 스탯창 부스탯 :"},    {1038, "6. 대미지퍼(%) :"},
        {1039, "7. 최종 대미지퍼(%) :"}, {1040, "8. 공격력(마력)퍼(%) :"},
    };
    for (const auto& [id, name] : cases) {
        SCOPED_TRACE(id);
        QWidget* control = Widget(Attack()).Item(id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->accessibleName(), name);
        // Qt on Linux names a drop-down list after its current item and
        // links the caption as its label instead.
        if (qobject_cast<QComboBox*>(control))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), name);
    }
}

} // namespace
} // namespace guitest
