#include "shell/texto/Senhas.h"
#include "tests/support/Valores.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <vector>

using namespace shell;

namespace {

QString repete(const char *grupo, int vezes)
{
    return QString::fromLatin1(grupo).repeated(vezes);
}

// The writing direction of the ini scrambling, which the program itself never needs: for
// each code it picks the first pair of alphabet characters that the reader turns into it.
QString embaralha(const std::vector<int> &codigos, const QString &chave)
{
    const QString alfabeto = QStringLiteral("0584797612EBCDEFGHIJKLMNOPQRSTUVWXYZ");
    QString resultado;
    quint16 estado = 0;
    int n = 1;
    for (int codigo : codigos) {
        QString par;
        for (QChar c1 : alfabeto) {
            for (QChar c2 : alfabeto) {
                const QString candidato = QString(c1) + c2;
                if (FDesembaralhaPar(candidato, estado) == codigo) {
                    par = candidato;
                    break;
                }
            }
            if (!par.isEmpty())
                break;
        }
        EXPECT_FALSE(par.isEmpty()) << "sem par para o código " << codigo << " no estado " << estado;
        resultado += par;
        estado ^= quint16(codigo);
        PAvancaEstado(estado, n++, chave);
    }
    return resultado;
}

std::vector<int> codigosLatin1(const QString &s)
{
    std::vector<int> c;
    for (QChar ch : s)
        c.push_back(ch.unicode());
    return c;
}

// Keeps CORVANE_CHAVE_INI as it was before the test.
class ChaveIniTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_tinha = qEnvironmentVariableIsSet("CORVANE_CHAVE_INI");
        m_anterior = qgetenv("CORVANE_CHAVE_INI");
        qunsetenv("CORVANE_CHAVE_INI");
    }
    void TearDown() override
    {
        if (m_tinha)
            qputenv("CORVANE_CHAVE_INI", m_anterior);
        else
            qunsetenv("CORVANE_CHAVE_INI");
    }

private:
    bool m_tinha = false;
    QByteArray m_anterior;
};

} // namespace

TEST(SenhaArmazenada, Codifica)
{
    struct Caso
    {
        QString texto;
        int tamanho;
        QString esperado;
    };
    const Caso casos[] = {
        {QStringLiteral("abc"), 3, QStringLiteral("099098097")},
        {QStringLiteral("abc"), 8, repete("032", 5) + QStringLiteral("099098097")},
        {QString(), 8, repete("032", 8)},
        {QStringLiteral("abcdef"), 2, QStringLiteral("098097")},                  // only the first Tamanho
        {QStringLiteral("ab"), 12, repete("032", 10) + QStringLiteral("098097")}, // padded past 10 too
        {QStringLiteral("abc"), 0, QString()},
        {QStringLiteral("Ação"), 4, QStringLiteral("111227231065")}, // code page 1252 codes
        {QStringLiteral("€—"), 2, QStringLiteral("151128")},
        {QStringLiteral("ą"), 1, QStringLiteral("063")}, // outside it: '?'
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FCodificaSenha(c.texto, c.tamanho), c.esperado)
            << c.texto.toStdString() << " " << c.tamanho;
}

TEST(SenhaArmazenada, DecodificaEVolta)
{
    EXPECT_EQ(FDecodificaSenha(QStringLiteral("099098097"), 3), QStringLiteral("abc"));
    EXPECT_EQ(FDecodificaSenha(QStringLiteral("151128"), 2), QStringLiteral("€—"));
    EXPECT_EQ(FDecodificaSenha(QStringLiteral("099098097"), 0), QString());

    // A user's password: 24 digits, blanks at the end that the caller trims.
    const QString armazenada = FCodificaSenha(QStringLiteral("s3nh@"), 8);
    ASSERT_EQ(armazenada.size(), 24);
    EXPECT_EQ(FDecodificaSenha(armazenada, 8), QStringLiteral("s3nh@   "));
    EXPECT_EQ(FDecodificaSenha(armazenada, 8).trimmed(), QStringLiteral("s3nh@"));

    // Every code of the code page comes back.
    QString digitos;
    for (int c = 255; c >= 0; --c)
        digitos += QStringLiteral("%1").arg(c, 3, 10, QLatin1Char('0'));
    const QString todos = FDecodificaSenha(digitos, 256);
    EXPECT_EQ(todos.size(), 256);
    EXPECT_EQ(FCodificaSenha(todos, 256), digitos);
}

TEST(SenhaArmazenada, GrupoQueNaoENumero)
{
    struct Caso
    {
        const char *armazenada;
        int quantidade;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"0990a8097", 3, "'0a8' não é um valor inteiro válido"},
        {"099098", 3, "'' não é um valor inteiro válido"}, // too short: the last group is missing
        {"099 98097", 3, "' 98' não é um valor inteiro válido"},
        {"-01098097", 3, "'-01' não é um valor inteiro válido"},
        {"256098097", 3, "'256' não é um código de caractere válido"},
    };
    for (const Caso &c : casos) {
        try {
            FDecodificaSenha(QString::fromUtf8(c.armazenada), c.quantidade);
            ADD_FAILURE() << "sem erro para " << c.armazenada;
        } catch (const ErroSenhaArmazenada &e) {
            EXPECT_EQ(e.texto(), QString::fromUtf8(c.mensagem)) << c.armazenada;
            const std::invalid_argument &base = e;
            EXPECT_STREQ(base.what(), c.mensagem);
        }
    }
}

TEST(DesembaralhaIni, IndiceNoAlfabeto)
{
    const std::pair<QChar, int> casos[] = {
        {QLatin1Char('0'), 0},  {QLatin1Char('5'), 1},  {QLatin1Char('7'), 4},  // '7' also at 6: first counts
        {QLatin1Char('2'), 9},  {QLatin1Char('E'), 10}, {QLatin1Char('B'), 11}, // 'E' also at 14
        {QLatin1Char('F'), 15}, {QLatin1Char('Z'), 35}, {QLatin1Char('3'), 0},  // not in it
        {QLatin1Char('A'), 0},  {QLatin1Char('e'), 0},  {QLatin1Char(' '), 0},
    };
    for (const auto &[c, esperado] : casos)
        EXPECT_EQ(FIndiceAlfabeto36(c), esperado) << QString(c).toStdString();
}

TEST_F(ChaveIniTest, VetoresFixos)
{
    // "57": state 0, k 0: 1 + 16 x 4 = 65 'A'; state (79 'O' + 65) x 17 = 2448.
    // "R9": k = 9, low byte 144: (27 - 9) + 16 x (5 - 9) = -46, low byte 210, xor 144 = 66 'B';
    //       state ((2448 xor 66) + 80 'P') x 17 mod 17185 = 9728.
    // "47": k = 38 mod 19 = 0, low byte 0: 3 + 16 x 4 = 67 'C'.
    struct Caso
    {
        const char *embaralhado, *esperado;
    };
    const Caso casos[] = {
        {"57", "A"},
        {"57R9", "AB"},
        {"57R947", "ABC"},
        {"", ""},
        {"5", ""}, // a single character gives code 0
        {"57R", "A"},
        {"57R94", "AB"}, // odd length: the last character ends the result
        {"0057R9", ""},  // code 0 first: nothing
        {"5a", "\x01"},  // lower case counts as 0
        // Longer than the key: its characters wrap round.
        {"49976UB8E7CUBCFE", "SYSDBA12"},
        {"57058U9U", "Ação"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FDesembaralhaIni(QString::fromUtf8(c.embaralhado)), QString::fromUtf8(c.esperado))
            << c.embaralhado;
}

TEST_F(ChaveIniTest, VoltaDoEmbaralhado)
{
    EXPECT_EQ(ChaveIni(), QStringLiteral("QOPRUZ"));
    const QString textos[] = {
        QStringLiteral("SYSDBA"),
        QStringLiteral("masterkey"),
        QStringLiteral("Senha com espaços e ç!"),
        QStringLiteral("x"),
        QStringLiteral("~`!@#$%^&*()_+{}|:<>?-=[]\\;',./\"") + QStringLiteral("ÿ"),
    };
    for (const QString &t : textos) {
        const QString e = embaralha(codigosLatin1(t), ChaveIni());
        EXPECT_EQ(e.size(), 2 * t.size());
        EXPECT_EQ(FDesembaralhaIni(e), t) << e.toStdString();
    }
    EXPECT_EQ(FDesembaralhaIni(embaralha({0x80, 0x97}, ChaveIni())), QStringLiteral("€—")); // code page 1252
    EXPECT_EQ(FDesembaralhaIni(embaralha({'A', 'B', 0, 'C', 'D'}, ChaveIni())), QStringLiteral("AB"));
}

TEST_F(ChaveIniTest, ChaveDoAmbiente)
{
    const QString texto = QStringLiteral("usuario.do.banco");
    const QString comPadrao = embaralha(codigosLatin1(texto), QStringLiteral("QOPRUZ"));

    qputenv("CORVANE_CHAVE_INI", "CHAVE07");
    EXPECT_EQ(ChaveIni(), QStringLiteral("CHAVE07"));
    const QString comOutra = embaralha(codigosLatin1(texto), ChaveIni());
    EXPECT_EQ(FDesembaralhaIni(comOutra), texto);
    EXPECT_NE(FDesembaralhaIni(comPadrao), texto);

    qputenv("CORVANE_CHAVE_INI", "");
    EXPECT_EQ(ChaveIni(), QStringLiteral("QOPRUZ"));
    EXPECT_EQ(FDesembaralhaIni(comPadrao), texto);
}
