/*
 * Pins the exact command lines that the label builders produce, compared as text without any
 * printer. The builders turn a record of fields into lines in a fixed order, fitting the texts of
 * the large and small labels to set widths and escaping quotes and backslashes; repeatedProgram
 * then multiplies a finished list. Several checks pick a line by its index, so a command added
 * near the top shifts them.
 */
#include <gtest/gtest.h>

#include "items/labels/LabelPrograms.h"

namespace orva::items {
namespace {

// Padding is counted before escaping: ACME takes 26 blanks to reach 30, 1234 takes 11 to reach 15,
// and the description, 14 characters long, takes 21 to reach 35, the two backslashes being extra.
TEST(LabelProgramsTest, LargeLabelLines) {
  const QStringList lines = largeLabelProgram({"ACME", "30/04/2012", "8001234567897", "PZ", "1234",
                                               "Vite \"M6\" inox"});
  EXPECT_EQ(lines, (QStringList{
                       "N",
                       "Q216,24",
                       "OD",
                       "D10",
                       "A100,20,0,2,1,1,N,\"ACME" + QString(26, u' ') + "\"",
                       "A600,20,0,2,1,1,N,\"30/04/2012\"",
                       "B280,80,0,E30,2,2,80,B,\"8001234567897\"",
                       "A90,140,0,2,1,2,N,\"PZ\"",
                       "A150,220,0,2,1,2,N,\"1234" + QString(11, u' ') + "\"",
                       "A230,220,0,2,1,2,N,\"Vite \\\"M6\\\" inox" + QString(21, u' ') + "\"",
                       "P1",
                   }));
}

// Text longer than its field loses its end: 14 digits of barcode become 13, KGS becomes KG, 17
// letters of item code become 15 and 40 characters of description become 35.
TEST(LabelProgramsTest, WorkingValuesAreCutToTheirWidth) {
  const QString longName = QStringLiteral("Ferramenta Rossi e Figli S.n.c. di Mario");
  const QStringList lines = largeLabelProgram({longName, "01/01/2013", "80012345678970", "KGS", "ABCDEFGHIJKLMNOPQ",
                                               QString(40, u'x')});
  EXPECT_EQ(lines[4], "A100,20,0,2,1,1,N,\"" + longName.left(30) + "\"");
  EXPECT_EQ(lines[6], QStringLiteral("B280,80,0,E30,2,2,80,B,\"8001234567897\""));
  EXPECT_EQ(lines[7], QStringLiteral("A90,140,0,2,1,2,N,\"KG\""));
  EXPECT_EQ(lines[8], QStringLiteral("A150,220,0,2,1,2,N,\"ABCDEFGHIJKLMNO\""));
  EXPECT_EQ(lines[9], "A230,220,0,2,1,2,N,\"" + QString(35, u'x') + "\"");
  // A company name never assigned (NULs) prints as blanks.
  EXPECT_EQ(largeLabelProgram({QString(30, QChar(u'\0')), "", "", "", "", ""})[4],
            "A100,20,0,2,1,1,N,\"" + QString(30, u' ') + "\"");
}

TEST(LabelProgramsTest, SmallLabelLines) {
  // The barcode is padded too, 8 digits and 5 blanks to 13. The description has 10 characters with
  // its single backslash, so 25 blanks follow, and the backslash is doubled only in the output.
  EXPECT_EQ(smallLabelProgram({"96385074", "Back\\slash"}),
            (QStringList{"N", "Q216,24", "OD", "D10", "B530,10,0,E30,2,2,80,B,\"96385074     \"",
                         "A520,120,0,2,1,1,N,\"Back\\\\slash" + QString(25, u' ') + "\"", "P1"}));
}

// The empty third line still gets its command, so the lines after it keep their places. Captions
// such as Lotto and Peso KG are put in by the builder.
TEST(LabelProgramsTest, TraceabilityLabelLines) {
  TraceabilityLabel label;
  label.lines = {"Ingredienti: farina", "PASTA FRESCA",   "",
                 "Conservare in frigo", "da 0 a 4 gradi", "Prodotto in Italia"};
  label.lot = "L123";
  label.weight = "2,00";
  label.packingDate = "30/04/2012";
  label.expiryDate = "10/05/2012";
  label.barcode = "8001234567897";
  EXPECT_EQ(traceabilityLabelProgram(label), (QStringList{
                                                 "N",
                                                 "Q216,24",
                                                 "OD",
                                                 "JF",
                                                 "D10",
                                                 "A700,350,2,2,1,2,N,\"Ingredienti: farina\"",
                                                 "A800,300,2,3,2,3,N,\"PASTA FRESCA\"",
                                                 "A270,350,2,2,1,2,N,\"Lotto\"",
                                                 "A170,350,2,2,1,2,N,\"L123\"",
                                                 "A700,230,2,2,1,1,N,\"\"",
                                                 "A700,210,2,2,1,1,N,\"Conservare in frigo\"",
                                                 "A700,190,2,2,1,1,N,\"da 0 a 4 gradi\"",
                                                 "A800,170,2,2,1,2,N,\"Prodotto in Italia\"",
                                                 "A250,170,2,2,1,2,N,\"Peso KG\"",
                                                 "A150,170,2,2,1,2,N,\"2,00\"",
                                                 "A800,110,2,2,1,1,N,\"Data Confezion.\"",
                                                 "A800,80,2,2,1,2,N,\"30/04/2012\"",
                                                 "B600,130,2,E30,2,2,80,B,\"8001234567897\"",
                                                 "A300,110,2,2,1,1,N,\"Data Scadenza\"",
                                                 "A300,80,2,2,1,2,N,\"10/05/2012\"",
                                                 "P1",
                                             }));
}

// Unlike the texts of the large and small labels, these are neither trimmed nor padded; the quote
// is still escaped.
TEST(LabelProgramsTest, FieldsOfTheFormAreWrittenAsTheyStand) {
  TraceabilityLabel label;
  label.lines[1] = "  con blanks  ";
  label.lot = "a\"b";
  const QStringList lines = traceabilityLabelProgram(label);
  EXPECT_EQ(lines[6], QStringLiteral("A800,300,2,3,2,3,N,\"  con blanks  \""));
  EXPECT_EQ(lines[8], QStringLiteral("A170,350,2,2,1,2,N,\"a\\\"b\""));
  // A line break cannot stand inside a command.
  EXPECT_EQ(epl2Quoted("riga\r\nseguente"), QStringLiteral("riga  seguente"));
}

// Copies are made by repeating the lines, closing P1 included, so three copies hold three P1. A
// count of 0 or below gives an empty list.
TEST(LabelProgramsTest, CountRepeatsTheWholeProgram) {
  const QStringList program = smallLabelProgram({"8001234567897", "Vite"});
  const QStringList three = repeatedProgram(program, 3);
  EXPECT_EQ(three, program + program + program);
  EXPECT_EQ(three.count("P1"), 3);
  EXPECT_TRUE(repeatedProgram(program, 0).isEmpty());
  EXPECT_TRUE(repeatedProgram(program, -2).isEmpty());
}

}  // namespace
}  // namespace orva::items
