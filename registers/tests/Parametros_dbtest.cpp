#include "registers/LayoutImpressao.h"
#include "registers/Parametros.h"

#include "security/LiberaParametro.h"
#include "security/SenhaLiberacao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace cadastros;

namespace {

// The release hook answered by the test; restored afterwards.
struct LiberacaoFalsa
{
    explicit LiberacaoFalsa(bool resposta)
    {
        antigo = seguranca::liberaParametroInstalado();
        seguranca::liberaParametroInstalado() = [this, resposta](const QString &chave, bool verificar) {
            chaves << chave;
            verificou = verificar;
            return resposta;
        };
    }
    ~LiberacaoFalsa() { seguranca::liberaParametroInstalado() = antigo; }
    std::function<bool(const QString &, bool)> antigo;
    QStringList chaves;
    bool verificou = false;
};

} // namespace

// The columns, keys and indexes are in the schema's description (dbupdate/tests/esquema.txt).
TEST(ParametrosEsquema, UmaLinhaPorTabelaDeParametrosComOsPadroesLidos)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    // One row in every single-row table; defaults that readers rely on.
    for (const char *t :
         {"PARACAD", "PARAFAT", "PARATLM", "PARAPDV", "PARANF", "PARAPESQ", "PARAINT", "PARACTB"})
        EXPECT_EQ(c->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(QLatin1String(t)))
                      .primeira()
                      .inteiro(u"N"),
                  1)
            << t;
    const db::Linha pdv =
        c->consultar(QStringLiteral("SELECT NETWORKMARKETING, PRECOKIT FROM PARAPDV")).primeira();
    EXPECT_EQ(pdv.texto(u"NETWORKMARKETING"), QStringLiteral("N"));
    EXPECT_EQ(pdv.inteiro(u"PRECOKIT"), 0);
    const db::Linha cad =
        c->consultar(QStringLiteral("SELECT COMISSAOFORNECEDOR, CODMEDICOEMP, GRAVARRECEITAS FROM PARACAD"))
            .primeira();
    EXPECT_EQ(cad.inteiro(u"COMISSAOFORNECEDOR"), 0);
    EXPECT_FALSE(cad.nulo(u"CODMEDICOEMP"));
    EXPECT_EQ(cad.texto(u"GRAVARRECEITAS"), QStringLiteral("C"));
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT IMPRIMECREDITOFAT FROM PARAFAT"))
                  .primeira()
                  .texto(u"IMPRIMECREDITOFAT"),
              QStringLiteral("N"));
}

TEST(ParametrosServico, LiberacaoRecusadaNaoGravaNada)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    ServicoParametros s(*c, descricaoParametrosGerais());
    const shell::Sessao sessao;
    ValoresParametros v = s.carrega(QStringLiteral("01"));
    v[QStringLiteral("PARACAD")][QStringLiteral("MASCARATELEFONE")] = QStringLiteral("(##)####-####");
    v[QStringLiteral("PARACTB")][QStringLiteral("MASCARACTB")] = QStringLiteral("9.9.99");

    LiberacaoFalsa recusa(false);
    EXPECT_FALSE(s.grava(sessao, v, QStringLiteral("01")));
    EXPECT_EQ(recusa.chaves, QStringList{QStringLiteral("FCadPaGe")});
    EXPECT_TRUE(recusa.verificou);
    EXPECT_TRUE(c->consultar(QStringLiteral("SELECT MASCARATELEFONE FROM PARACAD"))
                    .primeira()
                    .nulo(u"MASCARATELEFONE"));
    EXPECT_TRUE(
        c->consultar(QStringLiteral("SELECT MASCARACTB FROM PARACTB")).primeira().nulo(u"MASCARACTB"));
}

TEST(ParametrosServico, GravaTodasAsTabelasComLogQuandoUsarLog)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    shell::Sessao sessao;
    sessao.UsuarioAtual = QStringLiteral("ADMIN");
    c->executar(QStringLiteral("UPDATE PARACAD SET USARLOG = 'S'"));
    ServicoParametros s(*c, descricaoParametrosLocais());
    ValoresParametros v = s.carrega(QStringLiteral("02"));
    v[QStringLiteral("PARAFAT")][QStringLiteral("CTACXAVDVISTA")] = QStringLiteral("1010001");
    v[QStringLiteral("PARAFAT")][QStringLiteral("DT_MOVBLOQUEIO")] = QDate(2026, 12, 1);
    v[QStringLiteral("PARATLM")][QStringLiteral("VALIDADECADASTRO")] = std::int64_t(30);
    // The branch has no NF-e row yet: it is created with the branch's code.
    v[QStringLiteral("PARANFE")][QStringLiteral("TIPOAMBIENTE")] = QStringLiteral("1");

    LiberacaoFalsa libera(true);
    ASSERT_TRUE(s.grava(sessao, v, QStringLiteral("02")));
    EXPECT_EQ(libera.chaves, QStringList{QStringLiteral("FCdPaFa")});
    const db::Linha fat =
        c->consultar(QStringLiteral("SELECT CTACXAVDVISTA, DT_MOVBLOQUEIO FROM PARAFAT")).primeira();
    EXPECT_EQ(fat.texto(u"CTACXAVDVISTA"), QStringLiteral("1010001"));
    EXPECT_EQ(fat.data(u"DT_MOVBLOQUEIO"), QDate(2026, 12, 1));
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT TIPOAMBIENTE FROM PARANFE WHERE CODEMPRESA = '02'"))
                  .primeira()
                  .texto(u"TIPOAMBIENTE"),
              QStringLiteral("1"));

    // One audit row per changed table; PARANF was left as it was.
    const db::Resultado log =
        c->consultar(QStringLiteral("SELECT NOMETAB, CHAVE, ACAO, OBSERVACAO FROM MOVLOG ORDER BY NOMETAB"));
    QStringList tabelas;
    for (const db::Linha &l : log)
        tabelas << l.texto(u"NOMETAB");
    EXPECT_EQ(tabelas,
              (QStringList{QStringLiteral("PARAFAT"), QStringLiteral("PARANFE"), QStringLiteral("PARATLM")}));
    EXPECT_EQ(log[0].texto(u"ACAO"), QStringLiteral("Alteração"));
    EXPECT_EQ(log[0].texto(u"OBSERVACAO"), QStringLiteral("CTACXAVDVISTA, DT_MOVBLOQUEIO"));
    EXPECT_EQ(log[1].texto(u"CHAVE"), QStringLiteral("02"));

    // A branch row needs its branch.
    v[QStringLiteral("PARANFE")][QStringLiteral("TIPOAMBIENTE")] = QStringLiteral("2");
    EXPECT_THROW(s.grava(sessao, v, QString()), shell::ErroNegocio);
    v[QStringLiteral("PARANFE")][QStringLiteral("TIPOAMBIENTE")] = QStringLiteral("1");

    // Without UsarLog nothing is audited.
    c->executar(QStringLiteral("UPDATE PARACAD SET USARLOG = 'N'"));
    c->executar(QStringLiteral("DELETE FROM MOVLOG"));
    v[QStringLiteral("PARAFAT")][QStringLiteral("CTACXAVDVISTA")] = QStringLiteral("1010002");
    ASSERT_TRUE(s.grava(sessao, v, QStringLiteral("02")));
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM MOVLOG")).primeira().inteiro(u"N"), 0);
}

TEST(ParametrosServico, SenhaDeLiberacaoGuardadaSoComoResumo)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    ServicoParametros s(*c, descricaoParametrosGerais());
    const shell::Sessao sessao;
    LiberacaoFalsa libera(true);
    ValoresParametros v = s.carrega(QString());
    EXPECT_TRUE(db::ehNulo(v[QStringLiteral("PARACAD")][QStringLiteral("SENHALIBHASH")])); // never shown
    v[QStringLiteral("PARACAD")][QStringLiteral("SENHALIBHASH")] = QStringLiteral("GERENTE1");
    ASSERT_TRUE(s.grava(sessao, v, QString()));
    const QString guardada =
        c->consultar(QStringLiteral("SELECT SENHALIBHASH FROM PARACAD")).primeira().texto(u"SENHALIBHASH");
    EXPECT_FALSE(guardada.contains(QStringLiteral("GERENTE1")));
    EXPECT_TRUE(guardada.startsWith(QStringLiteral("pbkdf2-sha256$")));
    EXPECT_TRUE(seguranca::FConfereSenhaLiberacao(*c, QStringLiteral("GERENTE1")));
    // Left blank, the stored one stays.
    v[QStringLiteral("PARACAD")][QStringLiteral("SENHALIBHASH")] = QString();
    ASSERT_TRUE(s.grava(sessao, v, QString()));
    EXPECT_EQ(
        c->consultar(QStringLiteral("SELECT SENHALIBHASH FROM PARACAD")).primeira().texto(u"SENHALIBHASH"),
        guardada);

    // Typed in lower case, it is kept as the release dialogs type it: in upper case.
    v[QStringLiteral("PARACAD")][QStringLiteral("SENHALIBHASH")] = QStringLiteral("çaixa9");
    ASSERT_TRUE(s.grava(sessao, v, QString()));
    EXPECT_TRUE(seguranca::FConfereSenhaLiberacao(*c, QStringLiteral("ÇAIXA9")));
    EXPECT_FALSE(seguranca::FConfereSenhaLiberacao(*c, QStringLiteral("çaixa9")));
}

TEST(ParametrosServico, ConverteRecusaValoresForaDoPermitido)
{
    const auto campo = [](const char *coluna) -> const CampoParametro & {
        for (const auto *d : {&descricaoParametrosGerais(), &descricaoParametrosLocais()})
            for (const DescricaoTabela &t : d->tabelas)
                for (const CampoParametro &c : t.campos)
                    if (c.coluna == QLatin1String(coluna))
                        return c;
        throw std::logic_error(coluna);
    };
    struct Caso
    {
        const char *coluna;
        const char *texto;
        bool aceito;
        db::Valor valor;
    };
    const std::vector<Caso> casos = {
        {"ANOBASE", "50", true, std::int64_t(50)},
        {"ANOBASE", "100", false, {}},
        {"ANOBASE", "x", false, {}},
        {"ANOBASE", "", true, db::Nulo},
        {"DECIMAISPRECOSPRODUTO", "6", false, {}},
        {"DECIMAISPRECOSPRODUTO", "5", false, {}}, // the price columns keep four
        {"DECIMAISPRECOSPRODUTO", "4", true, std::int64_t(4)},
        {"ALIQCREDITO", "2,5", true, Decimal::doTexto(u"2.5")},
        {"ALIQCREDITO", "2.5", true, Decimal::doTexto(u"2.5")},
        {"PRAZOMEDIOORC", "1.500", true, Decimal(1500)},
        {"PRAZOMEDIOORC", "1.500,5", true, Decimal::doTexto(u"1500.5")}, // no number before
        {"ALIQCREDITO", "2,5,0", false, {}},
        {"ALIQCREDITO", "101", false, {}},
        {"FILIALLOCAL", "123", false, {}},
        {"FILIALLOCAL", "", true, db::Nulo},
        {"USARLOG", "S", true, QStringLiteral("S")},
        {"USARLOG", "", true, QStringLiteral("N")},
        {"GRAVARRECEITAS", "X", false, {}},
        {"CALCSUBSTCUSTO", "", true, db::Nulo},
        {"TIPOMENSAGEMBOLETA", "1", true, std::int64_t(1)},
        {"TIPOAMBIENTE", "", true, db::Nulo},
        {"DT_MOVBLOQUEIO", "31/02/2026", false, {}},
        {"DT_MOVBLOQUEIO", "01/03/2026", true, QDate(2026, 3, 1)},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.coluna) + " <- " + k.texto);
        if (k.aceito) {
            EXPECT_EQ(ServicoParametros::converte(campo(k.coluna), QString::fromUtf8(k.texto)), k.valor);
        } else {
            EXPECT_THROW(ServicoParametros::converte(campo(k.coluna), QString::fromUtf8(k.texto)),
                         shell::ErroNegocio);
        }
    }
}

TEST(LayoutImpressao, GravaNaOrdemDeImpressaoComLinhasFixas)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    const DescricaoLayout &pdv = layoutsPdv()[0];
    ServicoLayout s(*c, pdv);
    const auto linha = [](int posicao, const char *nome, const char *impresso, const char *fixo = "N") {
        LinhaLayout l;
        l.posicao = posicao;
        l.nome = QString::fromUtf8(nome);
        l.selecionadoImpresso = QLatin1String(impresso);
        l.fixo = QLatin1String(fixo);
        return l;
    };
    // A field switched off sits between printed fields, a setting row came in without Fixo.
    s.grava({linha(1, "PEDIDOC;NUMERO", "S"), linha(2, "PEDIDOC;CLIENTE", "N"),
             linha(3, "Qtd. De Itens", "S"), linha(4, "PEDIDOC;TOTAL", "S")});

    const db::Resultado r = c->consultar(
        QStringLiteral("SELECT POSICAO, NOME, SELECIONADO_IMPRESSO, FIXO FROM TABPDV ORDER BY POSICAO"));
    QStringList obtido;
    for (const db::Linha &l : r)
        obtido << QStringLiteral("%1 %2 %3%4")
                      .arg(l.inteiro(u"POSICAO"))
                      .arg(l.texto(u"NOME"), l.texto(u"SELECIONADO_IMPRESSO"), l.texto(u"FIXO"));
    EXPECT_EQ(obtido,
              (QStringList{QStringLiteral("1 PEDIDOC;NUMERO SN"), QStringLiteral("2 PEDIDOC;TOTAL SN"),
                           QStringLiteral("3 PEDIDOC;CLIENTE NN"), QStringLiteral("4 Qtd. De Itens SS"),
                           QStringLiteral("5 Pular Pagina NS"), QStringLiteral("6 Valor Unitario Desc NS")}));

    // Loaded back in print order, with the settings it lacks offered as fixed rows.
    const auto carregadas = s.carrega();
    ASSERT_GE(carregadas.size(), 6u);
    EXPECT_EQ(carregadas[0].nome, QStringLiteral("PEDIDOC;NUMERO"));
    EXPECT_TRUE(std::any_of(carregadas.begin(), carregadas.end(), [](const LinhaLayout &l) {
        return l.nome == QLatin1String("Tamanho da Linha") && l.fixo == QLatin1String("S");
    }));

    // A setting row given twice, or a row without a name, is refused and the layout kept.
    EXPECT_THROW(s.grava({linha(1, "Pular Pagina", "S"), linha(2, "Pular Pagina", "N")}), shell::ErroNegocio);
    EXPECT_THROW(s.grava({linha(1, " ", "S")}), shell::ErroNegocio);
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM TABPDV")).primeira().inteiro(u"N"), 6);
}

TEST(LayoutImpressao, LayoutPorFilialESerieSubstituiSoOProprio)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    const auto it =
        std::find_if(layoutsNotaFiscal().begin(), layoutsNotaFiscal().end(),
                     [](const DescricaoLayout &d) { return d.tabela == QLatin1String("TABULANFEMP"); });
    ASSERT_NE(it, layoutsNotaFiscal().end());
    ServicoLayout s(*c, *it);
    LinhaLayout campo;
    campo.nome = QStringLiteral("NFSAIDC;TOTALNF");
    campo.selecionadoImpresso = QStringLiteral("S");
    s.grava({campo}, QStringLiteral("01"), QStringLiteral("1"));
    s.grava({campo, campo}, QStringLiteral("02"), QStringLiteral("1"));
    s.grava({campo}, QStringLiteral("01"), QStringLiteral("1")); // again: replaces, never duplicates
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM TABULANFEMP WHERE CODEMPRESA = '01'"))
                  .primeira()
                  .inteiro(u"N"),
              1);
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM TABULANFEMP WHERE CODEMPRESA = '02'"))
                  .primeira()
                  .inteiro(u"N"),
              2);
    EXPECT_THROW(s.grava({campo}, QString(), QStringLiteral("1")), shell::ErroNegocio);
}

TEST(ParametrosServico, FalhaNumaTabelaDesfazAsOutras)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    // PARATLM is written after PARAFAT; its failure must take PARAFAT's change back.
    c->executarDireto(QStringLiteral("CREATE EXCEPTION E_TESTE_PARATLM 'recusado'"));
    c->executarDireto(QStringLiteral("CREATE TRIGGER T_TESTE_PARATLM FOR PARATLM BEFORE UPDATE AS "
                                     "BEGIN EXCEPTION E_TESTE_PARATLM; END"));
    ServicoParametros s(*c, descricaoParametrosLocais());
    const shell::Sessao sessao;
    ValoresParametros v = s.carrega(QStringLiteral("01"));
    v[QStringLiteral("PARAFAT")][QStringLiteral("CTACXAVDVISTA")] = QStringLiteral("1010001");
    v[QStringLiteral("PARATLM")][QStringLiteral("VALIDADECADASTRO")] = std::int64_t(30);
    LiberacaoFalsa libera(true);
    EXPECT_ANY_THROW(s.grava(sessao, v, QStringLiteral("01")));
    EXPECT_FALSE(c->emTransacao());
    EXPECT_TRUE(
        c->consultar(QStringLiteral("SELECT CTACXAVDVISTA FROM PARAFAT")).primeira().nulo(u"CTACXAVDVISTA"));
}

// The PDV import's stock-check switch: only a supervisor (a manager, or the built-in administrator)
// may turn it on; a plain user may still turn it off. Every change leaves an audit row with who,
// when, the old and the new value, even without UsarLog; a refusal writes nothing.
TEST(ParametrosServico, DispensaDeChecagemDoPdvSoPorSupervisorEAuditada)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executar(QStringLiteral("UPDATE PARACAD SET USARLOG = 'N'"));
    c->executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, GERENTE, ATIVO) VALUES ('JOANA', 'S', 'S')"));
    c->executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, GERENTE, ATIVO) VALUES ('PEDRO', 'N', 'S')"));
    c->executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, GERENTE, ATIVO) VALUES ('LUCAS', 'S', 'N')"));
    const QString coluna = QStringLiteral("DISPENSACHECAGEMESTOQUEIMPPDV");
    const auto atual = [&] {
        return c->consultar(QStringLiteral("SELECT ") + coluna + QStringLiteral(" AS V FROM PARATLM"))
            .primeira()
            .texto(u"V");
    };
    ASSERT_EQ(atual(), QStringLiteral("N")); // off by default
    ServicoParametros s(*c, descricaoParametrosLocais());
    LiberacaoFalsa libera(true);
    shell::Sessao sessao;
    const struct
    {
        const char *usuario, *valor;
        bool aceito;
        const char *observacao; // the audit row's text; none when refused
    } casos[] = {
        {"PEDRO", "S", false, nullptr},
        {"LUCAS", "S", false, nullptr}, // a switched-off manager
        {"JOANA", "S", true, "DISPENSACHECAGEMESTOQUEIMPPDV: N -> S"},
        {"PEDRO", "N", true, "DISPENSACHECAGEMESTOQUEIMPPDV: S -> N"},
        {"ADMIN", "S", true, "DISPENSACHECAGEMESTOQUEIMPPDV: N -> S"},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(std::string(k.usuario) + " " + k.valor);
        c->executar(QStringLiteral("DELETE FROM MOVLOG"));
        const QString antes = atual();
        sessao.UsuarioAtual = QString::fromLatin1(k.usuario);
        ValoresParametros v = s.carrega(QStringLiteral("01"));
        v[QStringLiteral("PARATLM")][coluna] = QString::fromLatin1(k.valor);
        if (!k.aceito) {
            try {
                s.grava(sessao, v, QStringLiteral("01"));
                ADD_FAILURE() << "aceito";
            } catch (const shell::ErroNegocio &e) {
                EXPECT_TRUE(e.texto().startsWith(QStringLiteral("Somente um supervisor pode ligar")))
                    << e.texto().toStdString();
            }
            EXPECT_EQ(atual(), antes);
            EXPECT_EQ(
                c->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM MOVLOG")).primeira().inteiro(u"N"), 0);
            continue;
        }
        ASSERT_TRUE(s.grava(sessao, v, QStringLiteral("01")));
        EXPECT_EQ(atual(), QString::fromLatin1(k.valor));
        const db::Resultado log =
            c->consultar(QStringLiteral("SELECT NOMETAB, CHAVE, USUARIO, DATA, OBSERVACAO FROM MOVLOG"));
        ASSERT_EQ(log.quantidade(), 1);
        EXPECT_EQ(log[0].texto(u"NOMETAB"), QStringLiteral("PARATLM"));
        EXPECT_EQ(log[0].texto(u"CHAVE"), coluna);
        EXPECT_EQ(log[0].texto(u"USUARIO"), QString::fromLatin1(k.usuario));
        EXPECT_FALSE(log[0].nulo(u"DATA"));
        EXPECT_EQ(log[0].texto(u"OBSERVACAO"), QString::fromLatin1(k.observacao));
    }
}
