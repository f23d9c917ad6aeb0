#include "dbupdate/Passos.h"
#include "security/Alcada.h"
#include "security/HashSenha.h"
#include "security/LiberaPedido.h"
#include "security/SenhaLiberacao.h"
#include "security/tests/UsuariosAlcada.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

using namespace seguranca;

namespace {

class Liberacao : public ::testing::Test
{
protected:
    void SetUp() override
    {
        iteracoesHashSenha() = 1000;
        c = banco.conectar();
        teste::cadastraUsuariosAlcada(*c);
    }

    int movlog() const
    {
        return int(c->consultar(QStringLiteral("SELECT COUNT(*) N FROM MOVLOG")).primeira().inteiro(u"N"));
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> c;
};

TEST_F(Liberacao, CredenciaisConferemPeloResumoDaSenha)
{
    struct Caso
    {
        const char *usuario;
        const char *senha;
        SituacaoCredenciais esperada;
    } casos[] = {
        {"GERENTE", "G1", SituacaoCredenciais::Aceitas},
        {"GERENTE", " G1 ", SituacaoCredenciais::Aceitas}, // both sides trimmed
        {"GERENTE", "g1", SituacaoCredenciais::SenhaInvalida},
        {"GERENTE", "", SituacaoCredenciais::SenhaInvalida},
        {"gerente", "G1", SituacaoCredenciais::UsuarioInexistente}, // the name exactly as typed
        {"NINGUEM", "G1", SituacaoCredenciais::UsuarioInexistente},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(FConfereCredenciais(*c, QString::fromUtf8(k.usuario), QString::fromUtf8(k.senha)).situacao,
                  k.esperada)
            << k.usuario << "/" << k.senha;

    // A switched-off manager: the right password still gets him nowhere, by password or by finger.
    teste::cadastraGerenteDesativado(*c);
    EXPECT_EQ(FConfereCredenciais(*c, QStringLiteral("DESLIGADO"), QStringLiteral("D1")).situacao,
              SituacaoCredenciais::UsuarioInativo);
    EXPECT_EQ(FConfereCredenciais(*c, QStringLiteral("DESLIGADO"), QStringLiteral("X")).situacao,
              SituacaoCredenciais::SenhaInvalida);
    EXPECT_EQ(FCredenciaisDoUsuario(*c, QStringLiteral("DESLIGADO")).situacao,
              SituacaoCredenciais::UsuarioInativo);
    EXPECT_EQ(FMensagemCredenciais(SituacaoCredenciais::UsuarioInativo),
              QStringLiteral("Usuário desativado!"));
    // Only "N" switches off, as at the login.
    c->executar(QStringLiteral("UPDATE CADUSUA SET ATIVO = NULL WHERE USUARIO = 'GERENTE'"));
    EXPECT_EQ(FCredenciaisDoUsuario(*c, QStringLiteral("GERENTE")).situacao, SituacaoCredenciais::Aceitas);

    // The old reversible column admits nobody.
    c->executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, SENHA, GERENTE) VALUES ('VELHO', "
                               "'049049049032032032032032', 'S')"));
    EXPECT_EQ(FConfereCredenciais(*c, QStringLiteral("VELHO"), QStringLiteral("111")).situacao,
              SituacaoCredenciais::SenhaInvalida);
}

TEST(Alcada, QuemPodeLiberarEmCadaModo)
{
    CredenciaisUsuario gerente{SituacaoCredenciais::Aceitas, QStringLiteral("G"), QStringLiteral("S"),
                               QStringLiteral("N")};
    CredenciaisUsuario troca{SituacaoCredenciais::Aceitas, QStringLiteral("T"), QStringLiteral("N"),
                             QStringLiteral("S")};
    CredenciaisUsuario caixa{SituacaoCredenciais::Aceitas, QStringLiteral("C"), QStringLiteral("N"),
                             QStringLiteral("N")};
    const QString naoGerente = QStringLiteral("O usuário não é um gerente!");
    const QString nemTroca =
        QStringLiteral("O usuário não é um gerente nem possui acesso de liberação de trocas!");
    struct Caso
    {
        const CredenciaisUsuario *u;
        const char *modo;
        QString recusa;
    } casos[] = {
        {&gerente, "V", {}},      {&troca, "V", {}},        {&caixa, "V", nemTroca},   {&gerente, "", {}},
        {&troca, "", naoGerente}, {&caixa, "", naoGerente}, {&troca, "T", naoGerente},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(FRecusaAlcada(*k.u, QString::fromUtf8(k.modo)), k.recusa)
            << k.u->usuario.toStdString() << k.modo;
    // An exchange needs a manager that may also release exchanges.
    EXPECT_TRUE(FRecusaAlcada(gerente, QStringLiteral("T"))
                    .startsWith(QStringLiteral("O usuário não tem permissão")));
    gerente.liberaTroca = QStringLiteral("S");
    EXPECT_EQ(FRecusaAlcada(gerente, QStringLiteral("T")), QString());
}

TEST(Alcada, LimitesDeDescontoEPrazoDaVenda)
{
    CredenciaisUsuario g{SituacaoCredenciais::Aceitas,
                         QStringLiteral("G"),
                         QStringLiteral("S"),
                         QStringLiteral("N"),
                         Decimal(5),
                         Decimal(10),
                         Decimal(0)};
    PedidoAlcada p;
    p.totalVenda = Decimal(200);
    p.valorDesconto = Decimal(14); // 7 %
    const QString desconto = QStringLiteral(
        "O percentual de total de descontos é maior que o percentual máximo de descontos do usuário!");
    EXPECT_EQ(FRecusaAlcada(g, QStringLiteral("V"), p), desconto);
    p.descricaoPrazo = QStringLiteral("CARTÃO DE CRÉDITO"); // the card limit applies
    EXPECT_EQ(FRecusaAlcada(g, QStringLiteral("V"), p), QString());
    p.totalVenda = Decimal(); // nothing to divide: only the percentage already granted counts
    p.percDescontoConcedido = Decimal(11);
    EXPECT_EQ(FRecusaAlcada(g, QStringLiteral("V"), p), desconto);

    PedidoAlcada prazo;
    prazo.prazoMedio = Decimal(45);
    const QString prazoMsg = QStringLiteral("O prazo médio é superior ao autorizado para este usuário!");
    EXPECT_EQ(FRecusaAlcada(g, QStringLiteral("V"), prazo, Decimal(30)), prazoMsg);
    EXPECT_EQ(FRecusaAlcada(g, QStringLiteral("V"), prazo, Decimal(0)), QString());
    g.prazoMedioMax = Decimal(60); // the user's own limit replaces the installation's
    EXPECT_EQ(FRecusaAlcada(g, QStringLiteral("V"), prazo, Decimal(30)), QString());
}

TEST(Alcada, ListaDeUsuariosAdmiteSoONomeInteiro)
{
    EXPECT_EQ(FMontaListaUsuarios({QStringLiteral("ANA"), QStringLiteral("JOSE")}),
              QStringLiteral("/ANA/JOSE/"));
    EXPECT_EQ(FMontaListaUsuarios({}), QStringLiteral("/"));
    const QString lista = QStringLiteral("/ANA/");
    EXPECT_TRUE(FUsuarioNaLista(QStringLiteral("ANA"), lista));
    for (const char *fora : {"AN", "NA", "ANAMARIA", "", "/"})
        EXPECT_FALSE(FUsuarioNaLista(QString::fromUtf8(fora), lista)) << fora;
    EXPECT_TRUE(FUsuarioNaLista(QStringLiteral("JOSE"), QStringLiteral("/ANA/JOSE/")));
    EXPECT_FALSE(FUsuarioNaLista(QStringLiteral("ANA"), QStringLiteral("/")));
}

TEST_F(Liberacao, ParametroPedeSenhaSoQuandoConfigurado)
{
    EXPECT_FALSE(FSolicitaSenhaParametros(*c));
    c->executar(QStringLiteral("UPDATE PARACAD SET SOLICITASENHAALCADAPARAMETROS = 'S'"));
    EXPECT_TRUE(FSolicitaSenhaParametros(*c));
}

TEST_F(Liberacao, RegistroDaLiberacaoNaoEncerraATransacaoDoChamador)
{
    shell::Sessao sessao;
    sessao.CodSistema = QStringLiteral("PST");
    PRegistraLiberacao(*c, sessao, QStringLiteral("  FCoPDVNF_um_nome_bem_comprido_demais"),
                       QStringLiteral("GERENTE "));
    const db::Linha l = c->consultar(QStringLiteral("SELECT * FROM MOVLOG")).primeira();
    EXPECT_EQ(l.texto(u"NOMETAB"), QStringLiteral("PARAMETRO"));
    EXPECT_EQ(l.texto(u"CHAVE"), QStringLiteral("FCoPDVNF_um_nome_b"));
    EXPECT_LE(l.texto(u"CHAVE").size(), 20);
    EXPECT_EQ(l.texto(u"ACAO"), QStringLiteral("A"));
    EXPECT_EQ(l.texto(u"USUARIO"), QStringLiteral("GERENTE"));
    EXPECT_EQ(l.dataHora(u"DATA").time(), QTime(0, 0));
    EXPECT_TRUE(QTime::fromString(l.texto(u"HORA"), QStringLiteral("hh:mm")).isValid())
        << l.texto(u"HORA").toStdString();
    EXPECT_EQ(l.texto(u"SISTEMA"), QStringLiteral("PST"));

    // Inside the caller's transaction the row goes with it: its rollback takes the row away.
    c->iniciarTransacao();
    PRegistraLiberacao(*c, sessao, QStringLiteral("FCADPARAM"), QStringLiteral("GERENTE"));
    EXPECT_TRUE(c->emTransacao());
    c->desfazerTransacao();
    EXPECT_EQ(movlog(), 1);
}

TEST_F(Liberacao, SenhaDeLiberacaoGuardadaSoComoResumo)
{
    EXPECT_FALSE(FConfereSenhaLiberacao(*c, QString()));
    EXPECT_FALSE(FConfereSenhaLiberacao(*c, QStringLiteral("LIB")));
    PDefineSenhaLiberacao(*c, QStringLiteral("LIB123"));
    const QString hash = FHashSenhaLiberacao(*c);
    EXPECT_TRUE(FEhHashSenha(hash));
    EXPECT_FALSE(hash.contains(QStringLiteral("LIB123")));
    EXPECT_TRUE(FConfereSenhaLiberacao(*c, QStringLiteral("LIB123")));
    for (const char *errada : {"lib123", "LIB12", "LIB123 ", ""})
        EXPECT_FALSE(FConfereSenhaLiberacao(*c, QString::fromUtf8(errada))) << errada;
    PDefineSenhaLiberacao(*c, QString());
    EXPECT_FALSE(FConfereSenhaLiberacao(*c, QStringLiteral("LIB123")));
}

TEST_F(Liberacao, RequisicaoGravadaComCodigoDoGeradorEDecisaoDoGerente)
{
    int pedidoCodigo = 0;
    const int codigo = FGravaRequisicaoLiberacao(*c, QStringLiteral("55"), QStringLiteral("01"),
                                                 QStringLiteral("01"), [&](int k) {
                                                     pedidoCodigo = k;
                                                     return QStringLiteral("Nº Liberação: %1").arg(k);
                                                 });
    EXPECT_EQ(codigo, 1);
    EXPECT_EQ(pedidoCodigo, 1);
    const db::Linha l = c->consultar(QStringLiteral("SELECT * FROM LIBERAPEDIDO")).primeira();
    EXPECT_EQ(l.texto(u"CODLIBERACAO"), QStringLiteral("00000001"));
    EXPECT_EQ(l.texto(u"STATUS"), QStringLiteral("R"));
    EXPECT_EQ(l.texto(u"CODSENHA"), QStringLiteral("01"));
    EXPECT_EQ(l.texto(u"DADOS"), QStringLiteral("Nº Liberação: 1"));
    EXPECT_EQ(l.dataHora(u"DATAREQ").date(), QDate::currentDate());

    // Codes run over the whole table, whatever the type and branch.
    EXPECT_EQ(
        FGravaRequisicaoLiberacao(*c, QStringLiteral("51"), QStringLiteral("02"), QStringLiteral("08"), {}),
        2);

    const ChaveLiberacao chave{codigo, QStringLiteral("55"), QStringLiteral("01")};
    EXPECT_EQ(FStatusLiberacao(*c, chave, QStringLiteral("01")), StatusLiberacao::Solicitada);
    EXPECT_EQ(FStatusLiberacao(*c, {-1, QStringLiteral("55"), QStringLiteral("01")}, QStringLiteral("01")),
              StatusLiberacao::Inexistente);

    struct Recusa
    {
        const char *usuario;
        const char *senha;
        const char *mensagem;
    } recusas[] = {
        {"NINGUEM", "X", "Usuário não cadastrado!"},
        {"GERENTE", "errada", "Senha inválida!"},
        {"CAIXA", "C1", "Usuário não é gerente!"},
        {"DESLIGADO", "D1", "Usuário desativado!"},
    };
    teste::cadastraGerenteDesativado(*c);
    for (const Recusa &r : recusas) {
        try {
            PDecideLiberacao(*c, chave, QString::fromUtf8(r.usuario), QString::fromUtf8(r.senha), true);
            ADD_FAILURE() << r.usuario;
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), QString::fromUtf8(r.mensagem));
        }
    }
    EXPECT_EQ(FStatusLiberacao(*c, chave, QStringLiteral("01")), StatusLiberacao::Solicitada);

    PDecideLiberacao(*c, chave, QStringLiteral("GERENTE"), QStringLiteral("G1"), true);
    EXPECT_EQ(FStatusLiberacao(*c, chave, QStringLiteral("01")), StatusLiberacao::Aprovada);
    const db::Linha aprovada = c->consultar(QStringLiteral("SELECT * FROM LIBERAPEDIDO WHERE CODLIBERACAO = "
                                                           "'00000001'"))
                                   .primeira();
    EXPECT_EQ(aprovada.texto(u"APROVADOR"), QStringLiteral("GERENTE"));
    EXPECT_FALSE(aprovada.nulo(u"DATAAPROVACAO"));

    // The approval releases only this order kind, branch and reason.
    EXPECT_EQ(
        FStatusLiberacao(*c, {codigo, QStringLiteral("51"), QStringLiteral("01")}, QStringLiteral("01")),
        StatusLiberacao::Inexistente);
    EXPECT_EQ(
        FStatusLiberacao(*c, {codigo, QStringLiteral("55"), QStringLiteral("02")}, QStringLiteral("01")),
        StatusLiberacao::Inexistente);
    EXPECT_EQ(FStatusLiberacao(*c, chave, QStringLiteral("09")), StatusLiberacao::Inexistente);

    // An answered request is not answered again.
    EXPECT_THROW(PDecideLiberacao(*c, chave, QStringLiteral("GERENTE"), QStringLiteral("G1"), false),
                 shell::ErroNegocio);
    const ChaveLiberacao outra{2, QStringLiteral("51"), QStringLiteral("02")};
    PDecideLiberacao(*c, outra, QStringLiteral("GERENTE"), QStringLiteral("G1"), false);
    EXPECT_EQ(FStatusLiberacao(*c, outra, QStringLiteral("08")), StatusLiberacao::Recusada);
    EXPECT_THROW(PDecideLiberacao(*c, {99, QStringLiteral("55"), QStringLiteral("01")},
                                  QStringLiteral("GERENTE"), QStringLiteral("G1"), true),
                 shell::ErroNegocio);
}

TEST_F(Liberacao, RequisicaoVisivelAoAprovadorMesmoComTransacaoDoChamadorAberta)
{
    c->iniciarTransacao();
    c->executar(QStringLiteral("UPDATE PARACAD SET USARLOG = 'S'"));
    const int codigo =
        FGravaRequisicaoLiberacao(*c, QStringLiteral("55"), QStringLiteral("01"), QStringLiteral("05"), {});
    EXPECT_TRUE(c->emTransacao());

    auto aprovador = banco.conectar();
    PDecideLiberacao(*aprovador, {codigo, QStringLiteral("55"), QStringLiteral("01")},
                     QStringLiteral("GERENTE"), QStringLiteral("G1"), true);
    // The clerk's open transaction reads the committed approval.
    EXPECT_EQ(
        FStatusLiberacao(*c, {codigo, QStringLiteral("55"), QStringLiteral("01")}, QStringLiteral("05")),
        StatusLiberacao::Aprovada);
    // The caller's own work was neither committed nor lost.
    c->desfazerTransacao();
    EXPECT_NE(c->consultar(QStringLiteral("SELECT USARLOG FROM PARACAD")).primeira().texto(u"USARLOG"),
              QStringLiteral("S"));
}

TEST_F(Liberacao, GeradorDeUmBancoAntigoComecaDepoisDoMaiorCodigo)
{
    c->executarDireto(QStringLiteral("DROP SEQUENCE G_LIBERAPEDIDO"));
    for (const char *codigo : {"00000041", "00000007"})
        c->executar(QStringLiteral("INSERT INTO LIBERAPEDIDO (CODLIBERACAO, TIPOPEDIDO, CODEMPRESA, STATUS) "
                                   "VALUES (:PC, '51', '02', 'A')"),
                    {{QStringLiteral("PC"), QString::fromUtf8(codigo)}});
    for (const dbupdate::Passo &p : dbupdate::passosLiberacao()) {
        dbupdate::Esquema e(*c);
        p.esquema(e);
    }
    EXPECT_EQ(
        FGravaRequisicaoLiberacao(*c, QStringLiteral("55"), QStringLiteral("01"), QStringLiteral("01"), {}),
        42);
}

TEST_F(Liberacao, FalhaNaGravacaoDaRequisicaoTrazOTextoDoBanco)
{
    c->executarDireto(QStringLiteral("DROP TABLE LIBERAPEDIDO"));
    try {
        FGravaRequisicaoLiberacao(*c, QStringLiteral("55"), QStringLiteral("01"), QStringLiteral("01"), {});
        ADD_FAILURE();
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().startsWith(
            QStringLiteral("Ocorreu um erro durante a gravação da requisição de autorização de venda:\r")));
        EXPECT_GT(e.texto().size(), 80);
    }
}

TEST(DadosRequisicao, TotalBrutoEPercentualNoFormatoBrasileiro)
{
    DadosRequisicaoVenda d;
    d.itens = {{QStringLiteral("000001"),
                QStringLiteral("GASOLINA"),
                QStringLiteral("LT"),
                QStringLiteral("0000"),
                QStringLiteral("1.500,000"),
                QStringLiteral("2.345,67"),
                QStringLiteral("3.518.505,00"),
                {},
                Decimal(2)},
               {QString(),
                QStringLiteral("linha vazia"),
                {},
                {},
                QStringLiteral("9"),
                QStringLiteral("9"),
                {},
                {},
                {}},
               {QStringLiteral("000002"),
                QStringLiteral("?"),
                {},
                {},
                QStringLiteral("abc"),
                QStringLiteral("1"),
                {},
                {},
                {}}};
    EXPECT_EQ(FTotalBrutoItens(d.itens), Decimal::doTexto(u"3518505"));

    DadosRequisicaoVenda p;
    p.itens = {{QStringLiteral("1"), {}, {}, {}, QStringLiteral("3"), QStringLiteral("100,00"), {}, {}, {}}};
    p.valorDesconto = Decimal(10); // 3,333.. % rounded to 3,33
    p.percDesconto = Decimal(1);
    EXPECT_EQ(FPercDescontoRequisicao(p), Decimal::doTexto(u"4.33"));
    p.itens = {{QStringLiteral("1"), {}, {}, {}, QStringLiteral("3"), QStringLiteral("0"), {}, {}, {}}};
    EXPECT_EQ(FPercDescontoRequisicao(p), Decimal()); // zero-priced sale: no division
}

TEST(DadosRequisicao, TextoDaVendaComCustoDeCadaItem)
{
    DadosRequisicaoVenda d;
    d.codigo = 42;
    d.usuario = QStringLiteral("CAIXA");
    d.codTVenda = QStringLiteral("01");
    d.descTVenda = QStringLiteral("A VISTA");
    d.codVendedor = QStringLiteral("0001");
    d.nomeVendedor = QStringLiteral("JOAO");
    d.dataPedido = QStringLiteral("27/12/26");
    d.codCliente = QStringLiteral("00000001");
    d.nomeCliente = QStringLiteral("MARIA");
    d.totalGeral = QStringLiteral("90,00");
    d.valorDesconto = Decimal(10);
    d.itens = {{QStringLiteral("000001"),
                QStringLiteral("OLEO"),
                QStringLiteral("UN"),
                QStringLiteral("0000"),
                QStringLiteral("1"),
                QStringLiteral("60,00"),
                QStringLiteral("60,00"),
                {},
                Decimal(35)},
               {QStringLiteral("000002"),
                QStringLiteral("FILTRO"),
                QStringLiteral("UN"),
                QStringLiteral("0000"),
                QStringLiteral("1"),
                QStringLiteral("40,00"),
                QStringLiteral("40,00"),
                {},
                Decimal(12)}};
    const QStringList l = FMontaDadosRequis(d).split(QStringLiteral("\r\n"));
    EXPECT_EQ(l.value(0), QStringLiteral("Nº Liberação: 00000042"));
    EXPECT_EQ(l.value(1), QStringLiteral("Usuário.....: CAIXA"));
    EXPECT_EQ(l.value(2), QStringLiteral("Tipo Venda..: 01 - A VISTA"));
    EXPECT_TRUE(l.value(4).startsWith(QStringLiteral("Vendedor....: 0001     JOAO")));
    EXPECT_EQ(l.value(5), QStringLiteral("Data Pedido.: 27/12/26 "));
    EXPECT_EQ(l.value(11).size(), l.value(10).size()); // the rule under the heading
    EXPECT_TRUE(l.value(12).endsWith(QStringLiteral("35,00")));
    EXPECT_TRUE(l.value(13).endsWith(QStringLiteral("12,00")));
    EXPECT_TRUE(l.contains(QStringLiteral("Valor Pedido...:        90,00 ")));
    EXPECT_TRUE(l.contains(QStringLiteral("% Desconto.....:        10,00")));

    d.percMaxDesc = Decimal(5);
    const QString desconto = FMontaDadosRequisDesconto(d);
    EXPECT_TRUE(desconto.startsWith(QStringLiteral("Pedido......: 00000042\r\nUsuário.....: CAIXA\r\n\r\n")));
    EXPECT_FALSE(desconto.contains(QStringLiteral("Pr.Custo")));
    EXPECT_TRUE(desconto.contains(QStringLiteral("Desc. Configurado.:              5,00")));
}

} // namespace
