#include "pdv/ConfiguracaoPdv.h"
#include "pdv/GruposEtiqueta.h"

#include "security/HashSenha.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

namespace {

// One branch "01" with users, accounting accounts, operations and groups the lists name.
class AjustesPdvTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        seguranca::iteracoesHashSenha() = 10;
        cx = banco.conectar();
        exec("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA) VALUES ('01') MATCHING (CODEMPRESA)");
        for (const char *u : {"ADMIN", "MESTRE", "JOAO", "MARIA"})
            cx->executar(
                QStringLiteral("UPDATE OR INSERT INTO CADUSUA (USUARIO) VALUES (:U) MATCHING (USUARIO)"),
                {{QStringLiteral("U"), QString::fromLatin1(u)}});
        exec("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) VALUES (10, '1.1.01', 'Caixa', "
             "'A')");
        exec("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) VALUES (20, '1.1.02', "
             "'Bancos', 'A')");
        exec("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) VALUES (30, '1.1', 'Ativo', "
             "'S')");
        exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, ATUALEST) VALUES ('001', 'Venda', "
             "'2', "
             "'S', 'S')");
        exec("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO, DEVVENDA, ATUALEST) VALUES ('050', "
             "'Troca', 'A', 'S', 'S', 'N')");
        exec("DELETE FROM PARACXA");
        exec("INSERT INTO PARACXA (PERLANCAUT, ABERTCXA_TURNO) VALUES ('N', 1)");
    }

    void exec(const char *sql) { cx->executar(QString::fromUtf8(sql)); }
    QString um(const char *sql) { return teste::linhasTexto(*cx, QString::fromUtf8(sql)).value(0); }
    pdv::ConfiguracaoPdv carrega() { return pdv::FCarregaPdvSettings(*cx, QStringLiteral("01")); }
    void grava(const pdv::ConfiguracaoPdv &s) { pdv::PGravaPdvSettings(*cx, QStringLiteral("01"), s); }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
};

TEST_F(AjustesPdvTest, MarcaSoComSExato)
{
    const struct
    {
        const char *gravado; // nullptr: NULL
        bool marcada;
    } casos[] = {{"S", true}, {"s", false}, {"N", false}, {"X", false}, {nullptr, false}};
    for (const auto &c : casos) {
        cx->executar(
            QStringLiteral("UPDATE PARAFAT SET INFPRAZ = :V"),
            {{QStringLiteral("V"), c.gravado ? db::Valor(QString::fromLatin1(c.gravado)) : db::Valor()}});
        EXPECT_EQ(carrega().marca(QStringLiteral("InfPraz")), c.marcada) << (c.gravado ? c.gravado : "NULL");
    }
    pdv::ConfiguracaoPdv s = carrega();
    s.marcas[QStringLiteral("InfPraz")] = false;
    grava(s);
    EXPECT_EQ(um("SELECT INFPRAZ FROM PARAFAT"), QStringLiteral("N"));
    s.marcas[QStringLiteral("InfPraz")] = true;
    grava(s);
    EXPECT_EQ(um("SELECT INFPRAZ FROM PARAFAT"), QStringLiteral("S"));
}

TEST_F(AjustesPdvTest, FreteDesmarcadoGravaNulo)
{
    exec("UPDATE PARAFAT SET NAOINSEREFRETE = 'S'");
    pdv::ConfiguracaoPdv s = carrega();
    EXPECT_TRUE(s.marca(QStringLiteral("ckInsereFrete")));
    s.marcas[QStringLiteral("ckInsereFrete")] = false;
    grava(s);
    EXPECT_EQ(um("SELECT COALESCE(NAOINSEREFRETE, 'nulo') FROM PARAFAT"), QStringLiteral("nulo"));
}

TEST_F(AjustesPdvTest, TaxaDeJurosEmFracao)
{
    exec("UPDATE PARAPDV SET TXJUROSCH = 0.025");
    pdv::ConfiguracaoPdv s = carrega();
    EXPECT_EQ(pdv::FTaxaParaTela(s.valor(QStringLiteral("TxJurosCh"))), QStringLiteral("2,50"));
    s.valores[QStringLiteral("TxJurosCh")] = pdv::FTaxaDaTela(QStringLiteral("3"));
    grava(s);
    EXPECT_EQ(carrega().valor(QStringLiteral("TxJurosCh")), Decimal::doTexto(u"0.03"));
}

TEST_F(AjustesPdvTest, FocoIlegivelIgnoradoESobrescrito)
{
    const struct
    {
        const char *gravado;
        int indice;
    } casos[] = {{"3", 3}, {"x", 0}, {"9", 0}, {"", 0}};
    for (const auto &c : casos) {
        cx->executar(QStringLiteral("UPDATE PARATLM SET FOCOPDV = :V"),
                     {{QStringLiteral("V"), QString::fromLatin1(c.gravado)}});
        EXPECT_EQ(carrega().indice(QStringLiteral("FocoPDV")), c.indice) << c.gravado;
    }
    exec("UPDATE PARATLM SET FOCOPDV = 'x'");
    pdv::ConfiguracaoPdv s = carrega();
    s.indices[QStringLiteral("FocoPDV")] = 4;
    grava(s);
    EXPECT_EQ(um("SELECT FOCOPDV FROM PARATLM"), QStringLiteral("4"));
}

TEST_F(AjustesPdvTest, SemLinhaDaFilialValoresDeDesenhoEInsercao)
{
    pdv::ConfiguracaoPdv s = carrega();
    EXPECT_FALSE(s.linhaParamPdv);
    EXPECT_EQ(s.opcao(QStringLiteral("TipoValorPeso")), QStringLiteral("V"));
    EXPECT_EQ(s.inteiro(QStringLiteral("DigsRef")), 0);
    s.textos[QStringLiteral("IdenBalanca")] = QStringLiteral("2");
    s.inteiros[QStringLiteral("DigsRef")] = 7;
    grava(s);
    EXPECT_EQ(
        teste::linhasTexto(*cx, QStringLiteral("SELECT CODEMPRESA, IDENBALANCACODBARRA, DIGSREFCODBARRA, "
                                               "TIPOCODBARRA FROM PARAMPDV")),
        QStringList{QStringLiteral("01|2|7|V")});
    // The next save alters the same row.
    s = carrega();
    EXPECT_TRUE(s.linhaParamPdv);
    s.indices[QStringLiteral("TipoValorPeso")] = 0; // "Peso", as the form's list gives it
    grava(s);
    EXPECT_EQ(teste::linhasTexto(*cx, QStringLiteral("SELECT CODEMPRESA, TIPOCODBARRA FROM PARAMPDV")),
              QStringList{QStringLiteral("01|P")});
}

TEST_F(AjustesPdvTest, ColunasOpcionaisAusentesAvisamEORestoCarrega)
{
    for (const char *c : {"CARTCARTAO", "MODELOBALANCAPDV", "USARTROCA"})
        cx->executarDireto(QStringLiteral("ALTER TABLE PARAFAT DROP %1").arg(QLatin1String(c)));
    cx = banco.conectar();
    exec("UPDATE PARAFAT SET INFPRAZ = 'S', MEXERPRECOTROCA = 'S'");
    pdv::ConfiguracaoPdv s = carrega();
    EXPECT_EQ(s.aviso,
              QStringLiteral("Atenção a Tabela PARAFAT está sem o seguinte campo -> USARTROCA\r"
                             "Atenção a Tabela PARAFAT está sem o seguinte campo -> CARTCARTAO\r"
                             "Atenção a Tabela PARAFAT está sem o seguinte campo -> MODELOBALANCAPDV\r"
                             "Favor entrar em contato com o suporte."));
    EXPECT_TRUE(s.marca(QStringLiteral("InfPraz")));
    EXPECT_FALSE(s.presente(QStringLiteral("CartCartao")));
    // Exchanges load as off, with their settings as designed.
    EXPECT_EQ(s.opcao(QStringLiteral("RdUsuarTroca")), QStringLiteral("N"));
    EXPECT_EQ(s.opcao(QStringLiteral("RadioMexerPreco")), QStringLiteral("N"));
    s.marcas[QStringLiteral("InfPraz")] = false;
    grava(s);
    EXPECT_EQ(um("SELECT INFPRAZ FROM PARAFAT"), QStringLiteral("N"));
}

TEST_F(AjustesPdvTest, TrocaLigadaCopiaAtualizacaoDeEstoque)
{
    exec("UPDATE PARAFAT SET USARTROCA = 'S', TPOPTROCA = '050', TPOPPAD = '001'");
    pdv::ConfiguracaoPdv s = carrega();
    EXPECT_EQ(s.texto(QStringLiteral("TpOpTroca")), QStringLiteral("050"));
    grava(s);
    EXPECT_EQ(um("SELECT ATUALEST FROM CDOPERC WHERE CODOPER = '050'"), QStringLiteral("S"));
    // Off: no exchange operation is kept.
    s.indices[QStringLiteral("RdUsuarTroca")] = 1; // "Não"
    grava(s);
    EXPECT_EQ(um("SELECT USARTROCA || '|' || COALESCE(TPOPTROCA, 'nulo') FROM PARAFAT"),
              QStringLiteral("N|nulo"));
}

TEST_F(AjustesPdvTest, AberturaDeCaixaDesligadaZeraOTurno)
{
    pdv::ConfiguracaoPdv s = carrega();
    s.marcas[QStringLiteral("ChbUsaAberturaCaixa")] = true;
    grava(s);
    EXPECT_EQ(um("SELECT ABERTCXA_TURNO FROM PARACXA"), QStringLiteral("1"));
    s.marcas[QStringLiteral("ChbUsaAberturaCaixa")] = false;
    grava(s);
    EXPECT_EQ(um("SELECT ABERTCXA_TURNO FROM PARACXA"), QStringLiteral("0"));
}

TEST_F(AjustesPdvTest, ListasGravadas)
{
    exec("UPDATE CADUSUA SET ACESSASOMATORIA = 'S' WHERE USUARIO IN ('JOAO', 'ADMIN')");
    exec("INSERT INTO COMPCHEQUE (CODEMPRESA, PARCELA, CONTAREDU) VALUES ('01', 1, 10)");
    // An account no longer in the chart does not load, so the save drops it.
    exec("INSERT INTO COMPCHEQUE (CODEMPRESA, PARCELA, CONTAREDU) VALUES ('01', 2, 99)");
    exec("INSERT INTO COMPCHEQUE (CODEMPRESA, PARCELA, CONTAREDU) VALUES ('02', 1, 99)");
    exec("INSERT INTO GRUPOSNAOVALIDAEST (CODGRUPO, CODSUBGRUPO) VALUES ('001', 'ZZZ')");
    exec("UPDATE PARAPDV SET VALIDAESTPORGRUPO = 'S'");

    pdv::ConfiguracaoPdv s = carrega();
    EXPECT_EQ(s.somatoria, (std::vector<pdv::UsuarioSomatoria>{{"JOAO", true}, {"MARIA", false}}));
    ASSERT_EQ(s.contasCheque.linhas().size(), 1u);
    EXPECT_EQ(s.contasCheque.linhas()[0].conta.descricao, QStringLiteral("Caixa"));
    EXPECT_TRUE(s.gruposIsentos.grupoMarcado(QStringLiteral("001")));

    s.somatoria = {{"JOAO", false}, {"MARIA", true}};
    EXPECT_TRUE(s.contasReceber.inclui(*cx, 3, QStringLiteral("20")).aceita());
    s.gruposIsentos.marcaSubgrupo(QStringLiteral("001"), QStringLiteral("010"), true);
    s.gruposEtiqueta = {"001", "014"};
    s.usuariosAlteraPreco = {"JOAO"};
    grava(s);
    EXPECT_EQ(
        teste::linhasTexto(*cx, QStringLiteral("SELECT USUARIO, COALESCE(ACESSASOMATORIA, '') FROM CADUSUA "
                                               "ORDER BY USUARIO")),
        (QStringList{"ADMIN|S", "JOAO|N", "MARIA|S", "MESTRE|"}));
    EXPECT_EQ(teste::linhasTexto(*cx, QStringLiteral("SELECT CODEMPRESA, PARCELA, CONTAREDU FROM COMPCHEQUE "
                                                     "ORDER BY CODEMPRESA, PARCELA")),
              (QStringList{"01|1|10", "02|1|99"}));
    EXPECT_EQ(
        teste::linhasTexto(*cx, QStringLiteral("SELECT CODEMPRESA, PARCELA, CONTAREDU FROM COMPRECEBER")),
        (QStringList{"01|3|20"}));
    EXPECT_EQ(teste::linhasTexto(*cx, QStringLiteral("SELECT CODGRUPO, CODSUBGRUPO FROM GRUPOSNAOVALIDAEST")),
              (QStringList{"001|010"}));
    EXPECT_EQ(um("SELECT GRUPOETQPRODPDV FROM PARATLM"), QStringLiteral("\"001\",\"014\""));
    EXPECT_EQ(um("SELECT USUARIOALTPRECO FROM PARAFAT"), QStringLiteral("JOAO/"));

    // The switch off empties the exempt groups.
    s = carrega();
    s.marcas[QStringLiteral("CbValidaEstGrupo")] = false;
    grava(s);
    EXPECT_EQ(um("SELECT COUNT(*) FROM GRUPOSNAOVALIDAEST"), QStringLiteral("0"));
}

TEST_F(AjustesPdvTest, ContaPorParcela)
{
    pdv::ContasParcela contas;
    const struct
    {
        int parcela;
        const char *conta;
        const char *texto;
        const char *campo;
    } casos[] = {
        {0, "10", "Informe a parcela!", "Parcela"},
        {1, "", "Informa a conta contabil!", "Conta"},
        {1, "1a", "Conta inválida (caracteres não numéricos)!", "Conta"},
        {1, "30", "Conta não cadastrada!", "Conta"},
        {1, "99", "Conta não cadastrada!", "Conta"},
        {1, "10", "", ""},
        {1, "20", "Conta já incluida para essa parcela!", "Parcela"},
        {2, "20", "", ""},
    };
    for (const auto &c : casos) {
        const shell::Recusa r = contas.inclui(*cx, c.parcela, QString::fromLatin1(c.conta));
        EXPECT_EQ(r.texto, QString::fromUtf8(c.texto)) << c.parcela << " " << c.conta;
        EXPECT_EQ(r.campo, QString::fromUtf8(c.campo)) << c.parcela << " " << c.conta;
    }
    ASSERT_EQ(contas.linhas().size(), 2u);
    EXPECT_EQ(contas.linhas()[1].conta.contaAnal, QStringLiteral("1.1.02"));
    contas.remove(0);
    EXPECT_EQ(contas.linhas()[0].parcela, 2);
}

TEST_F(AjustesPdvTest, SenhasSoComoHash)
{
    pdv::ConfiguracaoPdv s = carrega();
    EXPECT_FALSE(s.temSenhaProposta);
    s.novaSenhaProposta = QStringLiteral("Prop123");
    s.novaSenhaTroca = QStringLiteral("troca");
    grava(s);
    const QString proposta = um("SELECT SENHAPROPOSTAHASH FROM PARACAD");
    EXPECT_TRUE(seguranca::FEhHashSenha(proposta));
    EXPECT_TRUE(seguranca::FConfereSenha(QStringLiteral("Prop123"), proposta));
    // The exchange password is typed upper-cased.
    EXPECT_TRUE(seguranca::FConfereSenha(QStringLiteral("TROCA"), um("SELECT SENHATROCAHASH FROM PARACAD")));
    s = carrega();
    EXPECT_TRUE(s.temSenhaProposta);
    EXPECT_TRUE(s.temSenhaTroca);
    // Saving without a new one keeps it; an empty one clears it.
    grava(s);
    EXPECT_EQ(um("SELECT SENHAPROPOSTAHASH FROM PARACAD"), proposta);
    s.novaSenhaProposta = QString();
    grava(s);
    EXPECT_EQ(um("SELECT COALESCE(SENHAPROPOSTAHASH, 'nulo') FROM PARACAD"), QStringLiteral("nulo"));
}

// The F11/F12 buttons write their list at once, whatever the form's Ok does later.
TEST_F(AjustesPdvTest, UsuariosDasTeclasGravadosNaHora)
{
    pdv::PGravaUsuariosTecla(*cx, false, {"JOAO", "MARIA"});
    pdv::PGravaUsuariosTecla(*cx, true, {"ANA"});
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(teste::linhasTexto(*cx, QStringLiteral("SELECT USUARIOSF11, USUARIOSF12 FROM PARATLM")),
              QStringList{"/JOAO/MARIA/|/ANA/"});
    const pdv::ConfiguracaoPdv s = carrega();
    EXPECT_EQ(s.usuariosF11, (QStringList{"JOAO", "MARIA"}));
    EXPECT_EQ(s.usuariosF12, (QStringList{"ANA"}));
    // The save leaves them as the buttons wrote them.
    grava(s);
    pdv::PGravaUsuariosTecla(*cx, true, {});
    EXPECT_EQ(teste::linhasTexto(
                  *cx, QStringLiteral("SELECT USUARIOSF11, COALESCE(USUARIOSF12, 'nulo') FROM PARATLM")),
              QStringList{"/JOAO/MARIA/|nulo"});
}

// The label groups are codes read from the stored text, whatever else it holds.
TEST_F(AjustesPdvTest, GruposDeEtiquetaSoCodigos)
{
    const struct
    {
        const char *gravado;
        QStringList grupos;
    } casos[] = {
        {"\"001\",\"200\"", {"001", "200"}},
        {"", {}},
        {"\"001\") OR (1=1", {}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(pdv::FLeGruposEtiqueta(QString::fromUtf8(c.gravado)), c.grupos) << c.gravado;
}

// A failure in the last write leaves every table as it was: the parameter rows, PARACXA and the
// lists commit together or not at all.
TEST_F(AjustesPdvTest, FalhaNaUltimaEscritaNaoDeixaNada)
{
    exec("INSERT INTO COMPCHEQUE (CODEMPRESA, PARCELA, CONTAREDU) VALUES ('01', 1, 10)");
    exec("UPDATE PARAFAT SET INFPRAZ = 'S'");
    cx->executarDireto(QStringLiteral("CREATE EXCEPTION E_TESTE_PDV 'falha injetada'"));
    cx->executarDireto(
        QStringLiteral("CREATE TRIGGER T_TESTE_PDV FOR GRUPOSNAOVALIDAEST BEFORE INSERT AS BEGIN "
                       "EXCEPTION E_TESTE_PDV; END"));
    cx = banco.conectar();
    pdv::ConfiguracaoPdv s = carrega();
    s.marcas[QStringLiteral("InfPraz")] = false;
    s.marcas[QStringLiteral("ChbUsaAberturaCaixa")] = false;
    s.contasCheque = {};
    s.marcas[QStringLiteral("CbValidaEstGrupo")] = true;
    s.gruposIsentos.marcaGrupo(QStringLiteral("001"), true);
    EXPECT_ANY_THROW(grava(s));
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(um("SELECT INFPRAZ FROM PARAFAT"), QStringLiteral("S"));
    EXPECT_EQ(um("SELECT ABERTCXA_TURNO FROM PARACXA"), QStringLiteral("1"));
    EXPECT_EQ(um("SELECT COUNT(*) FROM COMPCHEQUE"), QStringLiteral("1"));
}

} // namespace
