#include "DesassemblageTest.h"

#include <gtest/gtest.h>

using namespace olbrask;
using namespace Qt::Literals::StringLiterals;

namespace {

// The comments the register tracker gives the instructions of an input, line by line.
class SuiviRegistres : public test::DesassemblageTest {
protected:
    QStringList commentaires(const QByteArray& entree, const QString& adresse = u"1000"_s) {
        arreterApresPasse1 = true;
        desassembler(entree, adresse);
        QStringList c;
        for (const QString& ligne : lignesDeCode())
            c << ligne.mid(100);
        return c;
    }
};

TEST_F(SuiviRegistres, EachInstructionShowsTheRegistersItChanges) {
    struct Cas {
        QByteArray entree;
        QStringList attendus;
    };
    const Cas cas[] = {
        {"8612"
         "8EC000"
         "1F8B"
         "4F"
         "4F",
         {u";  [A=$00-->$12]   ===> [D=$0000-->$1200]"_s, u";  [X=$0000-->$C000]"_s,
          u";  [A=$12] [DP=$00-->$12]"_s, u";  [A=$12-->$00]   ===> [D=$1200-->$0000]"_s,
          u";  [A=$00 inchangé]   ===> [D=$0000 inchangé]"_s}},
        {"8612"
         "C612"
         "CC1234",
         {u";  [A=$00-->$12]   ===> [D=$0000-->$1200]"_s,
          u";  [B=$00-->$12]   ===> [D=$1200-->$1212]"_s,
          u";  [D=$1212-->$1234]   ===> [A=$12] [B=$34]"_s}},
        {"BEC000"
         "B6C012",
         {u";  [X=$0000-->$C000]"_s, u";  [A=$00-->$C0]   ===> [D=$0000-->$C000]"_s}},
        {"9640"
         "8620"
         "1F8B"
         "9E40",
         {u";  [DP=$00]  [A=$00-->$40]   ===> [D=$0000-->$4000]"_s,
          u";  [A=$40-->$20]   ===> [D=$4000-->$2000]"_s, u";  [A=$20] [DP=$00-->$20]"_s,
          u";  [DP=$20]  [X=$0000-->$2040]"_s}},
        {"8E00FF"
         "A680"
         "A6A3",
         {u"; %1111_1111   &255  [X=$0000-->$00FF]"_s, u";  [X=$00FF-->$0100]"_s,
          u";  [Y=$0000-->$FFFE]"_s}},
        {"318C05", {u";  [Y=$0000-->$1008]"_s}},
        {"86D0"
         "1F8B"
         "C6E0"
         "1F9B"
         "9612",
         {u";  [A=$00-->$D0]   ===> [D=$0000-->$D000]"_s, u";  [A=$D0] [DP=$00-->$D0]"_s,
          u";  [B=$00-->$E0]   ===> [D=$D000-->$D0E0]"_s, u";  [B=$E0] [DP=$D0-->$E0]"_s,
          // The direct page first set names the address; the one in use loads A.
          u";  [DP=$E0]  [A=$D0-->$12]   ===> [D=$D0E0-->$12E0]"_s}},
        {"8EFFFF"
         "C602"
         "3A",
         {u";  [X=$0000-->$FFFF]"_s, u";  [B=$00-->$02]   ===> [D=$0000-->$0002]"_s,
          u";  [B=$02 inchangé] [X=$FFFF-->$0001]"_s}},
        {"86FF"
         "C6FF"
         "3D",
         {u";  [A=$00-->$FF]   ===> [D=$0000-->$FF00]"_s,
          u";  [B=$00-->$FF]   ===> [D=$FF00-->$FFFF]"_s,
          u";  [D=$FFFF-->$FE01]   ===>  [A=$FF-->$FE]  [B=$FF-->$01]"_s}},
        // Operations on one accumulator; the comment shows the result on A.
        {"8603"
         "44"
         "86FF"
         "44"
         "8681"
         "47"
         "8681"
         "49"
         "8681"
         "46"
         "4F"
         "4A"
         "C6FF"
         "5C",
         {u";  [A=$00-->$03]   ===> [D=$0000-->$0300]"_s,
          u";  [A=$03-->$01]   ===> [D=$0300-->$0100]"_s,
          u";  [A=$01-->$FF]   ===> [D=$0100-->$FF00]"_s,
          u";  [A=$FF-->$7F]   ===> [D=$FF00-->$7F00]"_s,
          u";  [A=$7F-->$81]   ===> [D=$7F00-->$8100]"_s,
          u";  [A=$81-->$C0]   ===> [D=$8100-->$C000]"_s,
          u";  [A=$C0-->$81]   ===> [D=$C000-->$8100]"_s,
          u";  [A=$81-->$03]   ===> [D=$8100-->$0300]"_s,
          u";  [A=$03-->$81]   ===> [D=$0300-->$8100]"_s,
          u";  [A=$81-->$C0]   ===> [D=$8100-->$C000]"_s,
          u";  [A=$C0-->$00]   ===> [D=$C000-->$0000]"_s,
          u";  [A=$00-->$FF]   ===> [D=$0000-->$FF00]"_s,
          u";  [B=$00-->$FF]   ===> [D=$FF00-->$FFFF]"_s,
          u";  [B=$FF-->$00]   ===> [D=$FFFF-->$FF00]"_s}},
        // Instructions it does not follow append nothing.
        {"B71234"
         "8B05"
         "1E89"
         "CE1234"
         "3406",
         {u";"_s, u";"_s, u";"_s, u";"_s, u";"_s}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(commentaires(c.entree), c.attendus) << c.entree.constData();
}

TEST_F(SuiviRegistres, LeaFromThePcLoadsTheAddressItComputes) {
    EXPECT_EQ(commentaires("308D0010", u"0000"_s), QStringList{u";  [X=$0000-->$0014]"_s});
    // From X with a constant offset, the address the tracker knows.
    EXPECT_EQ(commentaires("8E1000"
                           "308805")
                  .last(),
              u";  [X=$1000-->$1005]"_s);
    // From U, nothing is known: X stays.
    EXPECT_EQ(commentaires("8E1000"
                           "30C4")
                  .last(),
              u";  [X=$1000 inchangé]"_s);
}

TEST_F(SuiviRegistres, TheOptionBoxKeepsTheCommentsOutButTheRegistersFollowed) {
    f.chk_SansValeursRegistresCommentaires.Value = 1;
    EXPECT_EQ(commentaires("86D0"
                           "1F8B"
                           "9612"),
              (QStringList{u";"_s, u";"_s, u";"_s}));
    EXPECT_EQ(f.Registres.DPReference, u"D0"_s);
    EXPECT_TRUE(lignesDeCode().last().contains(u"<$D012"_s));
}

} // namespace
