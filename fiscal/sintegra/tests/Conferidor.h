#pragma once

// An independent line checker for the file's tests, written from the record tables alone (position,
// width, kind of every field); it knows nothing of the writer.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace conferidor {

// 'X' any characters, 'N' digits, 'D' a date yyyymmdd, 'B' blanks; a constant is given as its text.
struct Campo
{
    int inicio;
    int largura;
    char tipo;
    const char *constante = nullptr;
};

inline std::vector<Campo> layout(const QString &tipo, int versao)
{
    const bool v1 = versao == 1;
    std::vector<Campo> c;
    auto campo = [&c](int ini, int larg, char t) { c.push_back({ini, larg, t}); };
    if (tipo == "10") {
        c = {{1, 2, 'K', "10"}, {3, 14, 'N'},  {17, 14, 'X'},      {31, 35, 'X'},
             {66, 30, 'X'},     {96, 2, 'X'},  {98, 10, 'N'},      {108, 8, 'D'},
             {116, 8, 'D'},     {124, 1, 'N'}, {125, 1, 'K', "3"}, {126, 1, 'N'}};
    } else if (tipo == "11") {
        c = {{1, 2, 'K', "11"}, {3, 34, 'X'}, {37, 5, 'N'},  {42, 22, 'X'},
             {64, 15, 'X'},     {79, 8, 'N'}, {87, 28, 'X'}, {115, 12, 'N'}};
    } else if (tipo == "50") {
        if (v1) {
            c = {{1, 2, 'K', "50"}, {3, 14, 'X'},   {17, 14, 'X'}, {31, 8, 'D'},
                 {39, 2, 'X'},      {41, 2, 'X'},   {43, 5, 'X'},  {48, 6, 'X'},
                 {54, 3, 'X'},      {57, 13, 'N'},  {70, 13, 'N'}, {83, 13, 'N'},
                 {96, 13, 'N'},     {109, 13, 'N'}, {122, 4, 'X'}, {126, 1, 'X'}};
        } else {
            c = {{1, 2, 'K', "50"}, {3, 14, 'X'},  {17, 14, 'X'}, {31, 8, 'D'},  {39, 2, 'X'},
                 {41, 2, 'X'},      {43, 3, 'X'},  {46, 6, 'X'},  {52, 4, 'X'},  {56, 1, 'X'},
                 {57, 13, 'N'},     {70, 13, 'N'}, {83, 13, 'N'}, {96, 13, 'N'}, {109, 13, 'N'},
                 {122, 4, 'X'},     {126, 1, 'X'}};
        }
    } else if (tipo == "51") {
        const int s = v1 ? 4 : 3, f = v1 ? 3 : 4;
        campo(1, 2, 'K');
        campo(3, 14, 'X');
        campo(17, 14, 'X');
        campo(31, 8, 'D');
        campo(39, 2, 'X');
        campo(41, s, 'X');
        campo(41 + s, 6, 'X');
        campo(47 + s, f, 'X');
        int p = 47 + s + f;
        for (int i = 0; i < 4; ++i, p += 13) {
            campo(p, 13, 'N');
        }
        campo(p, 20, 'B');
        campo(p + 20, 1, 'X');
    } else if (tipo == "53") {
        // Layout 1's CFOP is 3 wide; its blanks are one wider so that the line keeps 126.
        const int f = v1 ? 3 : 4;
        c = {{1, 2, 'K', "53"}, {3, 14, 'X'}, {17, 14, 'X'}, {31, 8, 'D'}, {39, 2, 'X'},
             {41, 2, 'X'},      {43, 3, 'X'}, {46, 6, 'X'},  {52, f, 'X'}};
        const int p = 52 + f;
        c.push_back({p, 1, 'X'});
        c.push_back({p + 1, 13, 'N'});
        c.push_back({p + 14, 13, 'N'});
        c.push_back({p + 27, 13, 'N'});
        c.push_back({p + 40, 1, 'X'});
        c.push_back({p + 41, 1, 'X'});
        c.push_back({p + 42, 126 - (p + 42) + 1, 'B'});
    } else if (tipo == "54") {
        if (v1) {
            c = {{1, 2, 'K', "54"}, {3, 14, 'X'},  {17, 2, 'X'},  {19, 5, 'X'},   {24, 6, 'X'},
                 {30, 3, 'X'},      {33, 3, 'X'},  {36, 14, 'X'}, {50, 13, 'N'},  {63, 12, 'N'},
                 {75, 12, 'N'},     {87, 12, 'N'}, {99, 12, 'N'}, {111, 12, 'N'}, {123, 4, 'X'}};
        } else {
            c = {{1, 2, 'K', "54"}, {3, 14, 'X'},  {17, 2, 'X'},   {19, 3, 'X'},
                 {22, 6, 'X'},      {28, 4, 'X'},  {32, 3, 'X'},   {35, 3, 'X'},
                 {38, 14, 'X'},     {52, 11, 'N'}, {63, 12, 'N'},  {75, 12, 'N'},
                 {87, 12, 'N'},     {99, 12, 'N'}, {111, 12, 'N'}, {123, 4, 'X'}};
        }
    } else if (tipo == "55") {
        c = {{1, 2, 'K', "55"}, {3, 14, 'N'}, {17, 14, 'X'}, {31, 8, 'D'},  {39, 2, 'X'},
             {41, 2, 'X'},      {43, 3, 'N'}, {46, 4, 'N'},  {50, 20, 'X'}, {70, 13, 'N'},
             {83, 8, 'D'},      {91, 6, 'N'}, {97, 30, 'X'}};
    } else if (tipo == "60M") {
        c = {{1, 3, 'K', "60M"}, {4, 8, 'D'},  {12, 20, 'X'}, {32, 3, 'X'},  {35, 2, 'X'},  {37, 6, 'X'},
             {43, 6, 'X'},       {49, 6, 'X'}, {55, 3, 'X'},  {58, 16, 'N'}, {74, 16, 'N'}, {90, 37, 'X'}};
    } else if (tipo == "60A") {
        c = {{1, 3, 'K', "60A"}, {4, 8, 'D'}, {12, 20, 'X'}, {32, 4, 'X'}, {36, 12, 'N'}, {48, 79, 'X'}};
    } else if (tipo == "60D") {
        c = {{1, 3, 'K', "60D"}, {4, 8, 'D'},   {12, 20, 'X'}, {32, 14, 'X'}, {46, 13, 'N'},
             {59, 16, 'N'},      {75, 16, 'N'}, {91, 4, 'X'},  {95, 13, 'N'}, {108, 19, 'X'}};
    } else if (tipo == "60I") {
        c = {{1, 3, 'K', "60I"}, {4, 8, 'D'},   {12, 20, 'X'}, {32, 2, 'X'},  {34, 6, 'X'},
             {40, 3, 'X'},       {43, 14, 'X'}, {57, 13, 'N'}, {70, 13, 'N'}, {83, 12, 'N'},
             {95, 4, 'X'},       {99, 12, 'N'}, {111, 16, 'X'}};
    } else if (tipo == "60R") {
        c = {{1, 3, 'K', "60R"}, {4, 6, 'N'},   {10, 14, 'X'}, {24, 13, 'N'},
             {37, 16, 'N'},      {53, 16, 'N'}, {69, 4, 'X'},  {73, 54, 'X'}};
    } else if (tipo == "61") {
        c = {{1, 2, 'K', "61"}, {3, 14, 'B'},   {17, 14, 'B'}, {31, 8, 'D'},  {39, 2, 'X'},  {41, 3, 'X'},
             {44, 2, 'X'},      {46, 6, 'X'},   {52, 6, 'X'},  {58, 13, 'N'}, {71, 13, 'N'}, {84, 12, 'N'},
             {96, 13, 'N'},     {109, 13, 'N'}, {122, 4, 'X'}, {126, 1, 'B'}};
    } else if (tipo == "61R") {
        c = {{1, 3, 'K', "61R"}, {4, 6, 'N'},   {10, 14, 'X'}, {24, 13, 'N'},
             {37, 16, 'N'},      {53, 16, 'N'}, {69, 4, 'X'},  {73, 54, 'B'}};
    } else if (tipo == "70") {
        c = {{1, 2, 'K', "70"}, {3, 14, 'X'},  {17, 14, 'X'},  {31, 8, 'D'},  {39, 2, 'X'},  {41, 2, 'X'},
             {43, 1, 'X'},      {44, 2, 'X'},  {46, 6, 'X'},   {52, 4, 'X'},  {56, 13, 'N'}, {69, 14, 'N'},
             {83, 14, 'N'},     {97, 14, 'N'}, {111, 14, 'N'}, {125, 1, 'X'}, {126, 1, 'X'}};
    } else if (tipo == "74") {
        c = {{1, 2, 'K', "74"}, {3, 8, 'D'},   {11, 14, 'X'}, {25, 13, 'N'}, {38, 13, 'N'},
             {51, 1, 'X'},      {52, 14, 'X'}, {66, 14, 'X'}, {80, 2, 'X'},  {82, 45, 'X'}};
    } else if (tipo == "75") {
        c = {{1, 2, 'K', "75"}, {3, 8, 'D'},   {11, 8, 'D'}, {19, 14, 'X'},
             {33, 8, 'X'},      {41, 53, 'X'}, {94, 6, 'X'}};
        if (versao == 3) {
            c.insert(c.end(),
                     {{100, 1, 'K', "0"}, {101, 4, 'X'}, {105, 4, 'X'}, {109, 5, 'X'}, {114, 13, 'X'}});
        } else {
            c.insert(c.end(), {{100, 3, 'X'}, {103, 4, 'X'}, {107, 4, 'X'}, {111, 4, 'X'}, {115, 12, 'X'}});
        }
    } else if (tipo == "88SP02") {
        c = {{1, 6, 'K', "88SP02"}, {7, 8, 'X'},    {15, 14, 'X'},  {29, 53, 'X'},
             {82, 6, 'X'},          {88, 13, 'N'},  {101, 13, 'N'}, {114, 13, 'N'},
             {127, 1, 'X'},         {128, 14, 'X'}, {142, 14, 'X'}, {156, 2, 'X'}};
    } else if (tipo == "88SP03") {
        c = {{1, 6, 'K', "88SP03"}, {7, 14, 'X'},  {21, 14, 'X'}, {35, 8, 'X'},   {43, 2, 'X'},
             {45, 2, 'X'},          {47, 3, 'X'},  {50, 6, 'X'},  {56, 4, 'X'},   {60, 1, 'X'},
             {61, 13, 'N'},         {74, 13, 'N'}, {87, 13, 'N'}, {100, 13, 'N'}, {113, 13, 'N'},
             {126, 4, 'X'},         {130, 1, 'X'}, {131, 1, 'X'}, {132, 4, 'N'},  {136, 8, 'X'},
             {144, 1, 'X'}};
    } else if (tipo == "88SP04") {
        c = {{1, 6, 'K', "88SP04"}, {7, 14, 'X'},  {21, 14, 'X'}, {35, 8, 'X'},   {43, 2, 'X'},
             {45, 2, 'X'},          {47, 1, 'X'},  {48, 2, 'X'},  {50, 6, 'X'},   {56, 4, 'X'},
             {60, 13, 'N'},         {73, 14, 'N'}, {87, 14, 'N'}, {101, 14, 'N'}, {115, 14, 'N'},
             {129, 1, 'X'},         {130, 1, 'X'}, {131, 4, 'X'}, {135, 4, 'X'},  {139, 8, 'X'},
             {147, 1, 'X'}};
    } else if (tipo == "88SP05") {
        c = {{1, 6, 'K', "88SP05"}, {7, 14, 'X'},      {21, 14, 'X'}, {35, 8, 'X'},
             {43, 2, 'X'},          {45, 2, 'X'},      {47, 3, 'X'},  {50, 6, 'X'},
             {56, 4, 'X'},          {60, 1, 'K', "0"}, {61, 8, 'X'},  {69, 58, 'X'}};
    } else if (tipo == "88C") {
        c = {{1, 3, 'K', "88C"}, {4, 14, 'X'},  {18, 2, 'X'},  {20, 3, 'X'},  {23, 6, 'X'},
             {29, 4, 'X'},       {33, 3, 'X'},  {36, 14, 'X'}, {50, 13, 'N'}, {63, 12, 'N'},
             {75, 12, 'N'},      {87, 12, 'N'}, {99, 28, 'X'}};
    } else if (tipo == "88D") {
        // The table's blanks reach position 127; the record keeps the file's 126.
        c = {{1, 3, 'K', "88D"}, {4, 14, 'X'}, {18, 14, 'X'}, {32, 2, 'X'}, {34, 2, 'X'}, {36, 3, 'X'},
             {39, 2, 'X'},       {41, 6, 'X'}, {47, 4, 'X'},  {51, 8, 'X'}, {59, 8, 'X'}, {67, 60, 'X'}};
    } else if (tipo == "88E") {
        c = {{1, 3, 'K', "88E"}, {4, 14, 'X'}, {18, 14, 'X'}, {32, 14, 'X'}, {46, 14, 'X'}, {60, 67, 'X'}};
    } else if (tipo == "88Q") {
        c = {{1, 3, 'K', "88Q"}, {4, 8, 'X'},  {12, 14, 'X'}, {26, 13, 'N'},
             {39, 13, 'N'},      {52, 1, 'X'}, {53, 74, 'X'}};
    } else if (tipo == "88STITNF") {
        c = {{1, 8, 'K', "88STITNF"},
             {9, 14, 'X'},
             {23, 2, 'K', "01"},
             {25, 3, 'X'},
             {28, 6, 'X'},
             {34, 4, 'X'},
             {38, 3, 'X'},
             {41, 3, 'N'},
             {44, 8, 'D'},
             {52, 14, 'X'},
             {66, 11, 'N'},
             {77, 12, 'N'},
             {89, 12, 'N'},
             {101, 12, 'N'},
             {113, 12, 'N'},
             {125, 4, 'N'},
             {129, 4, 'N'},
             {133, 12, 'N'}};
    } else if (tipo == "88STES") {
        c = {{1, 6, 'K', "88STES"}, {7, 14, 'X'},  {21, 8, 'D'},  {29, 14, 'X'},
             {43, 13, 'N'},         {56, 12, 'N'}, {68, 12, 'N'}, {80, 47, 'B'}};
    } else if (tipo == "88SME" || tipo == "88SMS") {
        c = {{1, 5, 'X'}, {6, 14, 'X'}, {20, 34, 'X'}, {54, 73, 'X'}};
    } else if (tipo == "88EAN") {
        c = {{1, 5, 'K', "88EAN"}, {6, 2, 'N'},   {8, 14, 'N'}, {22, 53, 'X'},
             {75, 6, 'X'},         {81, 14, 'X'}, {95, 32, 'X'}};
    } else if (tipo == "88DV") {
        c = {{1, 4, 'K', "88DV"}, {5, 8, 'D'},    {13, 3, 'X'},   {16, 6, 'N'},  {22, 6, 'N'}, {28, 8, 'D'},
             {36, 3, 'N'},        {39, 14, 'X'},  {53, 13, 'N'},  {66, 6, 'N'},  {72, 8, 'X'}, {80, 20, 'X'},
             {100, 14, 'N'},      {114, 12, 'N'}, {126, 12, 'N'}, {138, 12, 'N'}};
    } else if (tipo == "90") {
        c = {{1, 2, 'K', "90"}, {3, 14, 'N'}, {17, 14, 'X'}};
        // The second line holds three totals; past them both lines are read as text.
        for (int p = 31; p < 121; p += 10) {
            c.push_back({p, 2, p < 61 ? 'N' : 'X'});
            c.push_back({p + 2, 8, p < 61 ? 'N' : 'X'});
        }
        c.push_back({121, 5, 'X'});
        c.push_back({126, 1, 'K', "2"});
    }
    return c;
}

inline QString tipoDaLinha(const QString &linha)
{
    static const QStringList longos{"88STITNF", "88SP02", "88SP03", "88SP04", "88SP05", "88STES", "88SME",
                                    "88SMS",    "88EAN",  "88DV",   "60M",    "60A",    "60D",    "60I",
                                    "60R",      "61R",    "88C",    "88D",    "88E",    "88Q"};
    for (const QString &t : longos) {
        if (linha.startsWith(t)) {
            return t;
        }
    }
    return linha.left(2);
}

// The faults of one line: an empty list when it keeps its layout.
inline QStringList confereLinha(const QString &linha, int versao)
{
    const QString tipo = tipoDaLinha(linha);
    const std::vector<Campo> campos = layout(tipo, versao);
    if (campos.empty()) {
        return {QStringLiteral("tipo desconhecido: ") + linha.left(8)};
    }
    QStringList erros;
    int esperado = 1;
    for (const Campo &c : campos) {
        if (c.inicio != esperado) {
            erros << QStringLiteral("%1: layout com lacuna na posicao %2").arg(tipo).arg(c.inicio);
        }
        esperado = c.inicio + c.largura;
        const QString v = linha.mid(c.inicio - 1, c.largura);
        const QString onde = QStringLiteral("%1 pos %2").arg(tipo).arg(c.inicio);
        if (v.size() != c.largura) {
            erros << onde + QStringLiteral(": linha curta");
            continue;
        }
        bool digitos = true;
        for (QChar ch : v) {
            digitos = digitos && ch.isDigit() && ch.unicode() < 128;
        }
        if ((c.tipo == 'N' || c.tipo == 'D') && !digitos) {
            erros << onde + QStringLiteral(": nao numerico '%1'").arg(v);
        }
        if (c.tipo == 'D' && digitos && !QDate::fromString(v, QStringLiteral("yyyyMMdd")).isValid()) {
            erros << onde + QStringLiteral(": data invalida '%1'").arg(v);
        }
        if (c.tipo == 'B' && v.trimmed().size() != 0) {
            erros << onde + QStringLiteral(": nao branco '%1'").arg(v);
        }
        if (c.constante && v != QLatin1String(c.constante)) {
            erros << onde + QStringLiteral(": constante '%1'").arg(v);
        }
    }
    if (linha.size() != esperado - 1) {
        erros << QStringLiteral("%1: %2 caracteres, esperados %3")
                     .arg(tipo)
                     .arg(linha.size())
                     .arg(esperado - 1);
    }
    return erros;
}

// Every line of a file: CR LF between lines, none after the last, each line in its layout.
inline QStringList confereArquivo(const QByteArray &bytes, int versao)
{
    QStringList erros;
    if (bytes.endsWith("\r\n") || bytes.endsWith('\n')) {
        erros << QStringLiteral("quebra de linha depois da ultima linha");
    }
    const QList<QByteArray> linhas = bytes.split('\n');
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        QByteArray l = linhas[i];
        if (i + 1 < linhas.size()) {
            if (!l.endsWith('\r')) {
                erros << QStringLiteral("linha %1 sem CR LF").arg(i + 1);
            }
            l.chop(1);
        }
        if (l.contains('\r')) {
            erros << QStringLiteral("linha %1 com CR solto").arg(i + 1);
        }
        for (const QString &e : confereLinha(QString::fromLatin1(l), versao)) {
            erros << QStringLiteral("linha %1: %2").arg(i + 1).arg(e);
        }
    }
    return erros;
}

} // namespace conferidor
