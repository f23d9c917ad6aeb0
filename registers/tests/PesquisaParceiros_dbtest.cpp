#include "registers/PesquisaParceiros.h"
#include "shell/cadastro/PesquisaNome.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LeiturasTabela.h"
#include "tests/support/PlanoConsulta.h"

#include <gtest/gtest.h>

#include <optional>

using namespace cadastros;

namespace {

const shell::OrigemPesquisa clientes{QStringLiteral("CLIENTE"), QStringLiteral("CODCLIENTE"),
                                     QStringLiteral("NOME"), 8};

QStringList linhas(const std::vector<ItemPesquisa> &itens)
{
    QStringList l;
    for (const auto &i : itens)
        l << i.codigo + QLatin1Char('|') + i.nome;
    return l;
}

class PesquisaClienteTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { banco = new teste::BancoTeste; }
    static void TearDownTestSuite()
    {
        delete banco;
        banco = nullptr;
    }
    void SetUp() override { c = banco->conectar(); }
    void insere(const QString &codigo, const std::optional<QString> &nome)
    {
        c->executar(
            QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (:C, :N)"),
            {{QStringLiteral("C"), codigo}, {QStringLiteral("N"), nome ? db::Valor(*nome) : db::Nulo}});
    }
    // The search as one statement over the whole table: what the grid showed before it was read
    // a page at a time, and what it must go on showing.
    QStringList referencia(const QString &texto, bool contido, int limite)
    {
        const QString t = texto.trimmed().toUpper();
        QString padrao = t;
        padrao.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
            .replace(QLatin1Char('%'), QStringLiteral("\\%"))
            .replace(QLatin1Char('_'), QStringLiteral("\\_"));
        padrao = (contido ? QStringLiteral("%") : QString()) + padrao + QLatin1Char('%');
        const QString codigo = t.isEmpty() ? QString() : (QString(8, QLatin1Char('0')) + t).right(8);
        const auto r = c->consultar(
            QStringLiteral("SELECT FIRST %1 CODCLIENTE, NOME FROM CLIENTE "
                           "WHERE UPPER(NOME) LIKE :PPADRAO ESCAPE '\\' OR CODCLIENTE = :PCODIGO "
                           "ORDER BY NOME, CODCLIENTE")
                .arg(limite),
            {{QStringLiteral("PPADRAO"), padrao},
             {QStringLiteral("PCODIGO"), t.size() > 8 ? t.left(8) : codigo}});
        QStringList l;
        for (const auto &linha : r)
            l << linha.texto(u"CODCLIENTE").trimmed() + QLatin1Char('|') + linha.texto(u"NOME").trimmed();
        return l;
    }

    static teste::BancoTeste *banco;
    std::unique_ptr<db::Conexao> c;
};

teste::BancoTeste *PesquisaClienteTest::banco = nullptr;

} // namespace

// Names in every case (one in all its spellings), with accents, letters the engine upper-cases
// from odd ones, a letter beyond the basic plane, blanks and tabs after the name, repeated names,
// no name and an empty one: each text finds the same rows
// in the same order as the one statement over the whole table, read whole or a page at a time.
TEST_F(PesquisaClienteTest, MesmasLinhasNaMesmaOrdemQueUmaConsultaUnica)
{
    c->executar(QStringLiteral("DELETE FROM CLIENTE"));
    const char *const nomes[] = {"MARIA SILVA",
                                 "maria souza",
                                 "Maria Clara",
                                 "MARIa",
                                 "MARIA",
                                 "MARIA ",
                                 "MARIA\t",
                                 "MARIAZINHA",
                                 "MÁRIO",
                                 "mário",
                                 "Ábaco",
                                 "ábaco",
                                 "ıvan",
                                 "IVAN",
                                 "ivan",
                                 "ſam",
                                 "SAM",
                                 "ANA D'ÁVILA",
                                 "ANDRE 100% DIESEL",
                                 "A_B",
                                 "AXB",
                                 "ANA",
                                 "ANA",
                                 "ana",
                                 "JOSE ANA",
                                 "123 AUTO PEÇAS",
                                 "Ünal",
                                 "ÜNAL",
                                 "µ",
                                 "maRIA b"};
    int n = 1;
    for (const char *nome : nomes)
        insere(QStringLiteral("%1").arg(n++, 8, 10, QLatin1Char('0')), QString::fromUtf8(nome));
    // Every spelling of a name: more than are walked one by one.
    for (int v = 0; v < 128; ++v) {
        QString nome = QStringLiteral("abcdefg");
        for (int i = 0; i < 7; ++i)
            if (v & (1 << i))
                nome[i] = nome[i].toUpper();
        insere(QStringLiteral("%1").arg(1000 + v, 8, 10, QLatin1Char('0')), nome);
    }
    insere(QStringLiteral("00000040"), QString::fromUtf8("𝔸LFA"));
    insere(QStringLiteral("00000123"), QStringLiteral("ZEZE"));
    insere(QStringLiteral("00000210"), std::nullopt);
    insere(QStringLiteral("00000220"), QString());
    insere(QStringLiteral("00000230"), QStringLiteral("MARIA"));

    struct Caso
    {
        const char *texto;
        bool contido;
    };
    std::vector<Caso> casos;
    for (const char *t : {"",   "m",  "maria",   "MARIA ",  "mári",    "i",    "s", "ana",
                          "a_", "%",  "123",     "210",     "220",     "zz",   "ü", "µ",
                          "Μ",  "\\", "MARIA B", "ANA D'Á", "abcdefg", "ABCD", "𝔸", "00001005"})
        casos.push_back({t, false});
    for (const char *t : {"", "ana", "a_", "%", "ria", "ü", "\\", "bcdefg", "123"})
        casos.push_back({t, true});
    TPesquisaParceiro p(*c, TipoPesquisa::Cliente);
    for (const Caso &k : casos) {
        const QString texto = QString::fromUtf8(k.texto);
        SCOPED_TRACE(QStringLiteral("'%1' %2")
                         .arg(texto, k.contido ? QStringLiteral("contido") : QString())
                         .toStdString());
        const QStringList esperado = referencia(texto, k.contido, TPesquisaParceiro::Limite);
        EXPECT_EQ(linhas(p.FPesquisa(texto, k.contido)), esperado);
        // Read a page at a time, and cut short by a limit.
        shell::PesquisaPorNome busca = p.abre(texto, k.contido);
        QStringList lidas;
        while (!busca.terminou()) {
            const auto itens = busca.proximas(4);
            EXPECT_LE(int(itens.size()), 4);
            if (itens.empty())
                break;
            lidas << linhas(itens);
        }
        EXPECT_EQ(lidas, esperado) << "por paginas";
        EXPECT_EQ(linhas(shell::PesquisaPorNome(*c, clientes, texto, k.contido, 3).proximas(50)),
                  referencia(texto, k.contido, 3))
            << "limite";
    }
}

// The spellings walked for each letter are those the engine itself upper-cases into it.
TEST_F(PesquisaClienteTest, GrafiasDeCadaLetraSegundoOBanco)
{
    const std::pair<const char *, const char *> casos[] = {
        {"A", "Aa"},  {"I", "Iiı"}, {"S", "Ssſ"}, {"Á", "Áá"}, {"Ç", "Çç"},
        {"Μ", "µΜμ"}, {"1", "1"},   {" ", " "},   {"a", ""},
    };
    for (const auto &[letra, grafias] : casos)
        EXPECT_EQ(shell::grafiasDe(*c, QString::fromUtf8(letra)[0]), QString::fromUtf8(grafias)) << letra;
}

// On a table of thousands, the first page of a search reads about a page of rows through the
// name index and never scans or sorts the table: by a prefix, by a code, for a text nobody has,
// for a text contained in many names, and with nothing typed; clients and suppliers alike.
TEST_F(PesquisaClienteTest, PrimeiraPaginaLeSoUmaPaginaPeloIndice)
{
    struct Tabela
    {
        TipoPesquisa tipo;
        const char *nome, *codigo;
        int largura;
    };
    const Tabela tabelas[] = {{TipoPesquisa::Cliente, "CLIENTE", "CODCLIENTE", 8},
                              {TipoPesquisa::Fornecedor, "FORNECE", "CODFORNEC", 6}};
    struct Caso
    {
        const char *texto;
        bool contido;
        int linhas;      // rows on the first page
        int leiturasMax; // index reads allowed for it
    };
    const Caso casos[] = {
        {"MARIA", false, 50, 80}, {"m", false, 50, 80},   {"marcos s", false, 50, 80},
        {"1234", false, 1, 10},   {"ZZZ", false, 0, 5},   {"", false, 50, 60},
        {"silva", true, 50, 400}, {"xyz", true, 0, 4100}, // contained: walked, never scanned
        {"𝔸", false, 0, 5}, // beyond the basic plane: the upper-cased name's index
    };
    for (const Tabela &t : tabelas) {
        const QString tabela = QString::fromLatin1(t.nome);
        c->executar(QStringLiteral("DELETE FROM %1").arg(tabela));
        c->executarDireto(
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 4000) DO BEGIN "
                "INSERT INTO %1 (%2, NOME) VALUES (LPAD(:I, %3, '0'), "
                "DECODE(MOD(:I, 8), 0, 'MARIA', 1, 'JOSE', 2, 'ANA', 3, 'Marcos', 4, 'PEDRO', 5, 'joao', 6, "
                "'LUCIA', 'CARLOS') || ' ' || DECODE(MOD(:I / 8, 5), 0, 'SILVA', 1, 'SOUZA', 2, 'OLIVEIRA', "
                "3, 'Santos', 'LIMA') || ' ' || :I); I = I + 1; END END")
                .arg(tabela, QString::fromLatin1(t.codigo))
                .arg(t.largura));
        TPesquisaParceiro p(*c, t.tipo);
        for (const Caso &k : casos) {
            SCOPED_TRACE(std::string(t.nome) + " " + k.texto);
            std::vector<ItemPesquisa> pagina;
            shell::PesquisaPorNome busca = p.abre(QString::fromUtf8(k.texto), k.contido);
            const teste::Leituras l = teste::leiturasDe(*c, tabela, [&] { pagina = busca.proximas(50); });
            // Every statement it ran reaches the table only by walking or looking up an index.
            EXPECT_GE(busca.instrucoes().size(), 2);
            for (const QString &sql : busca.instrucoes()) {
                const QString plano = teste::planoConsulta(banco->parametros(), sql);
                EXPECT_TRUE((plano.contains(tabela + QStringLiteral(" ORDER")) ||
                             plano.contains(tabela + QStringLiteral(" INDEX"))) &&
                            !plano.contains(QStringLiteral("%1 NATURAL").arg(tabela)))
                    << plano.toStdString() << " <- " << sql.toStdString();
            }
            EXPECT_EQ(int(pagina.size()), k.linhas);
            EXPECT_EQ(l.sequenciais, 0);
            EXPECT_LE(l.indexadas, k.leiturasMax);
        }
    }
}
