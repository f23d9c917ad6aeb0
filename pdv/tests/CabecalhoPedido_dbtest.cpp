#include "pdv/CabecalhoPedido.h"

#include "pdv/tests/support/BancoPdv.h"
#include "tests/support/ConfereRecusa.h"
#include "tests/support/TextosAvisos.h"

using namespace pdv;

namespace {

class CabecalhoPedidoTest : public teste::BancoPdv
{
protected:
    void SetUp() override
    {
        BancoPdv::SetUp();
        cliente("00000007", "ANA");
        vendedor("0007");
    }
    ContextoCabecalho contexto()
    {
        p = FCarregaParametrosCabecalho(*cx, S("01"));
        return ContextoCabecalho{*cx, sessao, p, QTime(10, 0)};
    }
    ParametrosCabecalho p;
    CamposCabecalho cab;
};

TEST_F(CabecalhoPedidoTest, VendedorCompletadoDaFilialComTurno)
{
    vendedor("0008", "");          // of no branch
    vendedor("0009", "02");        // another branch
    vendedor("0010", "01", false); // no shift
    vendedor("0011", "01", true, "N");
    struct Caso
    {
        const char *digitado, *completado;
        teste::RecusaEsperada recusa;
    } casos[] = {
        {"7", "0007", {}},
        {"8", "0008", {}},
        {"9", "0009", {"Código não cadastrado.", shell::TipoMensagem::Aviso, "", "CodVendedor", true}},
        {"10",
         "0010",
         {"Não há turno aberto para este usuário!", shell::TipoMensagem::Aviso, "Aviso", "CodVendedor",
          true}},
        {"11", "0011", {"Código não cadastrado.", shell::TipoMensagem::Aviso, "", "CodVendedor", true}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.digitado);
        cab.vendedor.texto = QString::fromLatin1(k.digitado);
        const shell::Recusa r = CodVendedorExit2(contexto(), cab, SaidaCampo::Enter);
        EXPECT_EQ(cab.vendedor.texto, QString::fromLatin1(k.completado));
        teste::confereRecusa(r, k.recusa);
    }
    cab.vendedor.texto = S("7");
    cab.comissao.texto.clear();
    CodVendedorExit2(contexto(), cab, SaidaCampo::Gravacao);
    EXPECT_EQ(cab.comissao.texto, S("")) << "the commission is taken only on Enter";
    CodVendedorExit2(contexto(), cab, SaidaCampo::Enter);
    EXPECT_EQ(cab.comissao.texto, S("3,00"));
}

TEST_F(CabecalhoPedidoTest, Comissao2EntreZeroECem)
{
    struct Caso
    {
        const char *digitado, *recusa;
    } casos[] = {
        {"100", ""},
        {"0", ""},
        {"100,01", "A Comissão do segundo vendedor não pode ser maior que 100%."},
        {"-1", "A Comissão do segundo vendedor não pode ser menor que zero."},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.digitado);
        cab.comissao2.texto = QString::fromLatin1(k.digitado);
        EXPECT_EQ(COMISSAO2Exit2(cab).texto, QString::fromUtf8(k.recusa));
    }
}

TEST_F(CabecalhoPedidoTest, PrazoDoTipoDeVendaEDoCliente)
{
    prazo("000");
    prazo("001", 30);
    prazo("002", 60);
    prazo("010", 10);
    prazo("030", 30);
    prazo("900", 0); // a cash term of another code
    tipoVenda("0001");
    tipoVenda("0002", 1, "S"); // cash only
    tipoVenda("0003");
    exec("INSERT INTO PRAZOSTIPOVENDA (CODTVENDA, CODPRAZO) VALUES ('0003', '001')");
    cliente("00000008", "BIA");
    doCliente("00000008", "PRAZOPGTOLIBERADO", S("001030"));
    cliente("00000009", "CAIO");
    doCliente("00000009", "PRAZOPGTOLIBERADO", S("001/030/"));
    const QString naoConsta =
        S("Operação cancelada.\rO prazo informado não consta no cadastro deste cliente.");
    struct Caso
    {
        const char *prazo, *tipoVenda, *cliente, *completado;
        QString recusa;
    } casos[] = {
        {"1", "", "", "001", {}},
        {"5", "", "", "005", S("Código não cadastrado.")},
        {"001", "0002", "", "001", S("O tipo de venda usado só permite vendas à vista.")},
        {"000", "0002", "", "000", {}},
        {"900", "0002", "", "900", {}},
        {"002", "0003", "", "002", S("O tipo de venda usado não permite este prazo de pagamento.")},
        {"001", "0003", "", "001", {}},
        {"002", "0001", "00000008", "002", naoConsta},
        {"010", "0001", "00000008", "010", naoConsta}, // inside "001030", not one of its codes
        {"030", "0001", "00000008", "030", {}},
        {"010", "0001", "00000009", "010", naoConsta},
        {"030", "0001", "00000009", "030", {}},
        {"002", "0001", "00000007", "002", {}}, // nothing released: every term
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.prazo) + " " + k.tipoVenda + " " + k.cliente);
        cab.prazo.texto = QString::fromLatin1(k.prazo);
        cab.tipoVenda.texto = QString::fromLatin1(k.tipoVenda);
        cab.cliente.texto = QString::fromLatin1(k.cliente);
        const shell::Recusa r = CodPrazoExit2(contexto(), cab, false);
        EXPECT_EQ(cab.prazo.texto, QString::fromLatin1(k.completado));
        EXPECT_EQ(r.texto, k.recusa);
        EXPECT_EQ(r.limpaCampo, r.recusada());
    }
}

TEST_F(CabecalhoPedidoTest, DescontoPadraoETotalDoPrazo)
{
    prazo("000");
    prazo("001", 30, "10");
    parametro("PARAFAT", "DESCVENDAVISTA", "5");
    parametro("PARAFAT", "DESCVENDAPRAZO", "0");
    cab.linhas = {{S("000001"), S("0000"), D("100")}, {S("000002"), S("0000"), D("100")}};
    cab.freteVenda = D("10");
    struct Caso
    {
        const char *prazo;
        bool semDesconto, naoInsereFrete, encargo;
        const char *desconto, *total;
    } casos[] = {
        {"000", false, false, false, "5", "200"}, // 200 - 5 % + 10 freight
        {"001", false, false, false, "0", "210"},
        {"000", false, true, false, "5", "190"}, // the freight stays out
        {"001", false, false, true, "0", "211"}, // the term's surcharge on the freight
        {"000", true, false, false, "7", "196"}, // the default discount left as it was
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.prazo);
        cab.prazo.texto = QString::fromLatin1(k.prazo);
        cab.percDescontoVenda = D("7");
        cab.naoInsereFrete = k.naoInsereFrete;
        cab.incluiEncargoItem = k.encargo;
        ASSERT_TRUE(CodPrazoExit2(contexto(), cab, k.semDesconto).aceita());
        EXPECT_EQ(cab.percDescontoVenda, D(k.desconto));
        EXPECT_EQ(cab.totalGeral, D(k.total));
    }
}

// A weighed line's fraction of a cent: each line in cents before the discount, as the screen and
// the stored order total it.
TEST_F(CabecalhoPedidoTest, TotalDoPrazoComLinhaEmFracaoDeCentavo)
{
    prazo("000");
    parametro("PARAFAT", "DESCVENDAVISTA", "5");
    cab.linhas = {{S("000001"), S("0000"), D("57.375")}, {S("000002"), S("0000"), D("87.80")}};
    cab.prazo.texto = S("000");
    ASSERT_TRUE(CodPrazoExit2(contexto(), cab, false).aceita());
    EXPECT_EQ(cab.totalGeral, D("137.92"));
}

TEST_F(CabecalhoPedidoTest, ClienteAtivoRenovadoENaoBloqueado)
{
    cliente("00000002", "INATIVO", "N");
    cliente("00000003", "RENOVAR");
    doCliente("00000003", "DT_VALCAD", QDate(2026, 3, 10));
    cliente("00000004", "RENOVADO");
    doCliente("00000004", "DT_VALCAD", QDate(2026, 3, 11));
    cliente("00000005", "BLOQUEADO");
    doCliente("00000005", "CLIBLOQUEADO", S("S"));
    const QString renovacao =
        S("Data da renovação do cliente vencida em 10/03/2026!\rPara realizar vendas para "
          "este cliente, atualize o campo \"Renovar em\" do cadastro de clientes.");
    const QString bloqueado =
        S("Cliente Bloqueado. Vendas com pagamento À Vista, Convênio ou Financeira não estão "
          "liberados para clientes bloqueados.");
    struct Caso
    {
        const char *digitado, *completado, *permiteBloqueado;
        QString recusa;
        QStringList avisos;
    } casos[] = {
        {"7", "00000007", "N", {}, {}},
        {"99", "00000099", "N", S("Cliente não cadastrado."), {}},
        {"2", "00000002", "N", S("Cliente não cadastrado."), {}},
        {"3", "00000003", "N", renovacao, {}},
        {"4", "00000004", "N", {}, {}},
        {"5", "00000005", "N", bloqueado, {}},
        {"5",
         "00000005",
         "S",
         {},
         {S("Cliente Bloqueado. Será permitido apenas vendas com pagamento À Vista, "
            "Convênio ou Financeira.")}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.digitado);
        parametro("PARAPDV", "PERMITIRVENDACLIBLOQ", k.permiteBloqueado);
        for (SaidaCampo saida : {SaidaCampo::Enter, SaidaCampo::Gravacao}) {
            cab.cliente.texto = QString::fromLatin1(k.digitado);
            const ResultadoCliente r = CodCliente2Exit2(contexto(), cab, saida);
            EXPECT_EQ(cab.cliente.texto, QString::fromLatin1(k.completado));
            EXPECT_EQ(r.texto, k.recusa);
            EXPECT_EQ(r.campo, r.aceita() ? S("") : S("CodCliente2"));
            EXPECT_EQ(teste::textosAvisos(r.avisos), k.avisos);
        }
    }
}

TEST_F(CabecalhoPedidoTest, ClienteVazioPedePesquisaSoNoEnter)
{
    const ResultadoCliente enter = CodCliente2Exit2(contexto(), cab, SaidaCampo::Enter);
    EXPECT_TRUE(enter.abrePesquisa);
    EXPECT_TRUE(enter.recusada());
    const ResultadoCliente gravacao = CodCliente2Exit2(contexto(), cab, SaidaCampo::Gravacao);
    EXPECT_FALSE(gravacao.abrePesquisa);
    EXPECT_TRUE(gravacao.aceita());
}

TEST_F(CabecalhoPedidoTest, PadroesDoClienteSoNoEnter)
{
    prazo("030", 30);
    tipoVenda("0002", 3);
    exec("INSERT INTO TRANSPT (CODTRANSPT, NOME) VALUES ('0004', 'LEVA')");
    doCliente("00000007", "CODPRAZO", S("030"));
    doCliente("00000007", "CODTRANSPT", S("0004"));
    doCliente("00000007", "CODVENDEND1", S("0007"));
    doCliente("00000007", "CODTVENDA", S("0002"));

    cab.cliente.texto = S("7");
    ASSERT_TRUE(CodCliente2Exit2(contexto(), cab, SaidaCampo::Gravacao).aceita());
    EXPECT_EQ(cab.prazo.texto, S(""));
    EXPECT_EQ(cab.transportadora.texto, S(""));
    EXPECT_EQ(cab.vendedor.texto, S(""));
    EXPECT_EQ(cab.tipoVenda.texto, S(""));

    ASSERT_TRUE(CodCliente2Exit2(contexto(), cab, SaidaCampo::Enter).aceita());
    EXPECT_EQ(cab.prazo.texto, S("030"));
    EXPECT_EQ(cab.transportadora.texto, S("0004"));
    EXPECT_EQ(cab.vendedor.texto, S("0007"));
    EXPECT_EQ(cab.comissao.texto, S("3,00"));
    EXPECT_EQ(cab.tipoVenda.texto, S("0002"));
    EXPECT_EQ(cab.tipoPrecoAtual, 3);

    // A client's seller of another branch cancels the order when sellers are kept to the branch.
    vendedor("0009", "02");
    doCliente("00000007", "CODVENDEND1", S("0009"));
    parametro("PARAPDV", "FILTRARVENDEDOREMP", "S");
    CamposCabecalho outro;
    outro.cliente.texto = S("7");
    const ResultadoCliente r = CodCliente2Exit2(contexto(), outro, SaidaCampo::Enter);
    EXPECT_TRUE(r.cancelaPedido);
    EXPECT_EQ(r.texto,
              S("Vendedor relacionado no cadastro do cliente 00000007, não pertence a está filial."));
}

TEST_F(CabecalhoPedidoTest, ProfissionalDesligadoParaClientesReservados)
{
    parametro("PARAFAT", "CLIENTEAV", "00000001");
    cliente("00000001", "A VISTA");
    for (const char *cod : {"00000001", "00000007"}) {
        SCOPED_TRACE(cod);
        cab.cliente.texto = QString::fromLatin1(cod);
        cab.profissional = {S("00001"), true, true};
        CodCliente2Exit2(contexto(), cab, SaidaCampo::Gravacao);
        const bool reservado = QString::fromLatin1(cod) == u"00000001";
        EXPECT_EQ(cab.profissional.habilitado, !reservado);
        EXPECT_EQ(cab.profissional.texto, reservado ? S("") : S("00001"));
    }
}

TEST_F(CabecalhoPedidoTest, ProfissionalComODocumentoDoCliente)
{
    doCliente("00000007", "CGCCPF", S("123.456.789-09"));
    exec("INSERT INTO PROFISSIONAL (CODPROF, NOME, CGCCPF, PESSOA_FJ, ATIVO) VALUES ('00001', 'DRA', "
         "'123.456.789-09', 'F', 'S')");
    exec("INSERT INTO PROFISSIONAL (CODPROF, NOME, CGCCPF, PESSOA_FJ, ATIVO) VALUES ('00002', 'CLINICA', "
         "'123.456.789-09', 'J', 'S')");
    exec("INSERT INTO PROFISSIONAL (CODPROF, NOME, CGCCPF, PESSOA_FJ, ATIVO) VALUES ('00003', 'DR', "
         "'111.111.111-11', 'F', 'S')");
    struct Caso
    {
        const char *digitado, *mostra, *recusa;
    } casos[] = {
        {"1", "N", "Não é permitido escolha de profissional com mesmo CPF do cliente."},
        {"2", "N", "Não é permitido escolha de profissional com mesmo CNPJ do cliente."},
        {"3", "N", ""},
        {"1", "S", ""},
        {"9", "N", "Código não cadastrado."},
    };
    cab.cliente.texto = S("00000007");
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.digitado);
        parametro("PARAPDV", "MOSTRAPROFISSIONAL", k.mostra);
        cab.profissional.texto = QString::fromLatin1(k.digitado);
        EXPECT_EQ(CodProfissionalExit2(contexto(), cab).texto, QString::fromUtf8(k.recusa));
    }
}

TEST_F(CabecalhoPedidoTest, OperacaoDoUsuario)
{
    operacao("001");
    operacao("002", "3");
    operacao("010");
    operacao("005", "1");
    operacao("006", "2", "N");
    parametro("PARAFAT", "TPOPPAD", "001");
    const char *naoAutorizado = "Tipo de Operação não autorizado para este usuário.";
    struct Caso
    {
        const char *autorizados, *digitado;
        SaidaCampo saida;
        const char *texto, *depois;
    } casos[] = {
        {"", "", SaidaCampo::Enter, "", ""},
        {"", "", SaidaCampo::Gravacao, "Tipo de Operação não pode ficar em branco.", "001"},
        {"", "1", SaidaCampo::Enter, "", "001"},
        {"", "2", SaidaCampo::Enter, naoAutorizado, "001"}, // only the default without a list
        {"", "5", SaidaCampo::Enter, "Operação inválida! A mesma deve ser relacionada a Venda/Revenda.",
         "005"},
        {"", "6", SaidaCampo::Enter,
         "Tipo de operação inválido!\rVerifique o tipo de operação ou as permissões do usuário.", "006"},
        {"", "7", SaidaCampo::Enter,
         "Tipo de operação inválido!\rVerifique o tipo de operação ou as permissões do usuário.", "007"},
        {"001002", "2", SaidaCampo::Enter, "", "002"},
        {"001002", "10", SaidaCampo::Enter, naoAutorizado, "010"}, // inside "001002", not one of its codes
        {"/001/002/", "10", SaidaCampo::Enter, naoAutorizado, "010"},
        {"/001/010/", "10", SaidaCampo::Enter, "", "010"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.autorizados) + " " + k.digitado);
        doUsuario("CODOPERCAUTORIZADOS", k.autorizados);
        cab.operacao.texto = QString::fromLatin1(k.digitado);
        EXPECT_EQ(CodOperExit2(contexto(), cab, k.saida).texto, QString::fromUtf8(k.texto));
        EXPECT_EQ(cab.operacao.texto, QString::fromLatin1(k.depois));
    }
    sessao.UsuarioAtual = S("ADMIN");
    cab.operacao.texto = S("002");
    EXPECT_TRUE(CodOperExit2(contexto(), cab, SaidaCampo::Enter).aceita());
}

TEST_F(CabecalhoPedidoTest, CodOperDaTelaOuDoPadrao)
{
    parametro("PARAFAT", "TPOPPAD", "001");
    cab.operacao = {S("004"), true, true};
    EXPECT_EQ(FCodOper(contexto(), cab), S("004"));
    cab.operacao.visivel = false;
    EXPECT_EQ(FCodOper(contexto(), cab), S("001"));
}

TEST_F(CabecalhoPedidoTest, TipoDeVendaDoUsuarioEPrecoMedio)
{
    tipoVenda("0001");
    tipoVenda("0010");
    tipoVenda("0007", 7);
    struct Caso
    {
        const char *autorizados, *digitado, *recusa;
    } casos[] = {
        {"", "1", ""},
        {"", "99", "Tipo de venda não cadastrado."},
        {"", "7",
         "Este tipo de venda está configurado para utilizar preço médio e o PDV não trata. Utilize outro "
         "tipo de venda."},
        {"00010002", "1", ""},
        {"00001000", "1", "Usuário não tem permissão para utilizar o tipo de venda informado."},
        {"0001/0002/", "10", "Usuário não tem permissão para utilizar o tipo de venda informado."},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.autorizados) + " " + k.digitado);
        doUsuario("TPVENDAAUTORIZADOS", k.autorizados);
        cab.tipoVenda.texto = QString::fromLatin1(k.digitado);
        EXPECT_EQ(CodTVendaExit2(contexto(), cab, true).texto, QString::fromUtf8(k.recusa));
    }
}

TEST_F(CabecalhoPedidoTest, TipoDeVendaPerguntaAntesDeReprecar)
{
    tipoVenda("0001", 1);
    tipoVenda("0002", 2);
    cab.linhas = {{S("000001"), S("0000"), D("10")}};
    cab.codTVendaAnterior = S("0001");
    cab.tipoVenda.texto = S("0001");
    ResultadoTipoVenda mesmo = CodTVendaExit2(contexto(), cab, true);
    EXPECT_TRUE(mesmo.aceita());
    EXPECT_FALSE(mesmo.pergunta);
    EXPECT_FALSE(mesmo.reprecar);

    cab.tipoVenda.texto = S("0002");
    const ResultadoTipoVenda pergunta = CodTVendaExit2(contexto(), cab, true);
    EXPECT_TRUE(pergunta.pergunta);
    EXPECT_EQ(pergunta.texto, kPerguntaRepreco);
    const ResultadoTipoVenda nao = CodTVendaExit2(contexto(), cab, true, false);
    EXPECT_TRUE(nao.aceita());
    EXPECT_EQ(cab.tipoVenda.texto, S("0001"));
    EXPECT_FALSE(nao.reprecar);

    cab.tipoVenda.texto = S("0002");
    const ResultadoTipoVenda sim = CodTVendaExit2(contexto(), cab, true, true);
    EXPECT_TRUE(sim.reprecar);
    EXPECT_EQ(cab.codTVendaAnterior, S("0002"));
    EXPECT_EQ(cab.tipoPrecoAtual, 2);

    cab.tipoVenda.texto.clear();
    parametro("PARAFAT", "ALTERAPRECOPDV", "N");
    const ResultadoTipoVenda vazio = CodTVendaExit2(contexto(), cab, true);
    EXPECT_EQ(cab.tipoPrecoAtual, 4);
    EXPECT_TRUE(vazio.reprecar);
}

TEST_F(CabecalhoPedidoTest, ClienteEmDebitoPelaCarenciaEPelosCheques)
{
    parametro("PARATLM", "CARENCIADEBITOPDV", "5");
    const auto titulo = [this](const char *vencimento, const char *situacao, const char *filial) {
        exec(S("INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, SITUACAO, DT_VENCIMENTO, "
               "VALORDOCTO) "
               "VALUES (:F, 'DP', 'D1', '00000007', :S, :V, 100)"),
             {{S("F"), QString::fromLatin1(filial)},
              {S("S"), QString::fromLatin1(situacao)},
              {S("V"), QDate::fromString(QString::fromLatin1(vencimento), Qt::ISODate)}});
    };
    struct Caso
    {
        const char *vencimento, *situacao, *filial, *todas, *carenciaCliente;
        bool emDebito;
    } casos[] = {
        {"2026-03-05", "1", "01", "N", "0", false}, // exactly working date - grace days
        {"2026-03-04", "1", "01", "N", "0", true},   {"2026-03-04", "2", "01", "N", "0", false}, // settled
        {"2026-03-04", "3", "02", "N", "0", false},  {"2026-03-04", "5", "02", "S", "0", true},
        {"2026-03-04", "1", "01", "N", "10", false}, // the client's own grace days
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.vencimento) + " " + k.situacao + " " + k.filial + " " + k.carenciaCliente);
        exec("DELETE FROM DOCUREC");
        titulo(k.vencimento, k.situacao, k.filial);
        parametro("PARAPDV", "VERIFICAATRASOTODASFILIAIS", k.todas);
        doCliente("00000007", "CARENCIADEBITOPDV",
                  std::int64_t(QString::fromLatin1(k.carenciaCliente).toInt()));
        EXPECT_EQ(FClienteEmDebito(contexto(), S("00000007")), k.emDebito);
    }
    exec("DELETE FROM DOCUREC");

    const auto cheque = [this](const char *entrada, const char *devolvido, const char *lancado) {
        exec(
            S("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODCLIENTE, DT_ENTRADA, "
              "CHDEVOLVIDO, LANCADO, VLRCHEQUE) VALUES ('01', '001', '1', '1', '1', '00000007', :E, :D, :L, "
              "50)"),
            {{S("E"), QDate::fromString(QString::fromLatin1(entrada), Qt::ISODate)},
             {S("D"), QString::fromLatin1(devolvido)},
             {S("L"), QString::fromLatin1(lancado)}});
    };
    struct CasoCheque
    {
        const char *dias, *entrada, *devolvido, *lancado;
        bool emDebito;
    } cheques[] = {
        {"3", "2026-03-06", "S", "S", false}, // exactly DiasSegurancaBloqCheque + 1 days ago
        {"3", "2026-03-05", "S", "S", true},  {"3", "2026-03-05", "N", "N", true}, // not cleared yet
        {"3", "2026-03-05", "N", "S", false},                                      // cleared
        {"0", "2026-03-01", "S", "S", false}, // no safety days: cheques not looked at
    };
    for (const CasoCheque &k : cheques) {
        SCOPED_TRACE(std::string(k.dias) + " " + k.entrada + " " + k.devolvido + k.lancado);
        exec("DELETE FROM PRETERC");
        cheque(k.entrada, k.devolvido, k.lancado);
        parametro("PARAPDV", "DIASSEGURANCABLOQCHEQUE", k.dias);
        EXPECT_EQ(FClienteEmDebito(contexto(), S("00000007")), k.emDebito);
    }
}

TEST_F(CabecalhoPedidoTest, ResumoDeCreditoSoComAtrasoOuSemCredito)
{
    doCliente("00000007", "LIMITECREDITO", D("1000"));
    doCliente("00000007", "CLIBLOQUEADO", S("N"));
    EXPECT_FALSE(PExibeInfCadastraisCliente(*cx, sessao, S("00000007")).mostra);
    exec("INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, SITUACAO, DT_VENCIMENTO, "
         "VALORDOCTO, "
         "VALORPAGO) "
         "VALUES ('01', 'DP', 'D1', '00000007', '1', '2026-03-01', 300, 50)");
    const ResumoCredito r = PExibeInfCadastraisCliente(*cx, sessao, S("00000007"));
    EXPECT_TRUE(r.mostra);
    EXPECT_EQ(r.atraso, D("250"));
    EXPECT_TRUE(r.texto.startsWith(S("Bloqueado..........:  N\rLimite de Crédito....:  1.000,00\r")));
    EXPECT_TRUE(r.texto.contains(S("Total em Atraso....:  250,00\r")));
    EXPECT_TRUE(r.texto.endsWith(S("Credito Disponível..:  0,00.")));
}

TEST_F(CabecalhoPedidoTest, CamposDoCabecalhoNaOrdem)
{
    parametro("PARATLM", "VALIDACABEC", "S");
    parametro("PARAFAT", "PEDIRSEGNUMPDV", "S");
    prazo("001");
    exec("INSERT INTO TRANSPT (CODTRANSPT, NOME) VALUES ('0004', 'LEVA')");
    cab.prazo.texto = S("001");
    const auto msg = [](const char *campo, const char *frase) {
        return FMensagemCampoCabecalho(QString::fromUtf8(campo), QString::fromUtf8(frase));
    };
    struct Passo
    {
        CampoCabecalho CamposCabecalho::*campo;
        const char *valor, *foco;
        QString texto;
    } passos[] = {
        {&CamposCabecalho::pedidoCliente, "00000001", "PedidoCliente",
         msg("2º número de Venda", "Favor informar o 2º número do PDV.")},
        {&CamposCabecalho::tipoVenda, "0001", "CodTVenda",
         msg("Tipo de Venda", "Favor informar o Tipo de Venda do PDV.")},
        {&CamposCabecalho::vendedor, "0007", "CodVendedor",
         msg("Vendedor", "Favor informar o Vendedor do PDV.")},
        {&CamposCabecalho::cliente, "00000007", "CodCliente2",
         msg("Cliente", "Favor informar o Cliente do PDV.")},
        {&CamposCabecalho::transportadora, "0004", "CodTranspt",
         msg("Transportadora", "Favor informar a Transportadora do PDV.")},
    };
    for (const Passo &k : passos) {
        SCOPED_TRACE(k.foco);
        const shell::Recusa r = FValidaCamposCabecalho(contexto(), cab, false);
        EXPECT_EQ(r.texto, k.texto);
        EXPECT_EQ(r.campo, QString::fromLatin1(k.foco));
        (cab.*k.campo).texto = QString::fromLatin1(k.valor);
    }
    EXPECT_TRUE(FValidaCamposCabecalho(contexto(), cab, false).aceita());
    cab.prazo.texto.clear();
    EXPECT_EQ(FValidaCamposCabecalho(contexto(), cab, false).texto,
              msg("Prazo de Pagamento", "Favor informar o prazo do PDV."));
    parametro("PARATLM", "VALIDACABEC", "N");
    EXPECT_TRUE(FValidaCamposCabecalho(contexto(), cab, false).aceita());
}

TEST_F(CabecalhoPedidoTest, SegundoNumeroRelacionado)
{
    vendedor("0008");
    exec("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODVENDEDOR, FATURADO) VALUES ('01', '55', "
         "'00000100', '0007', 'S')");
    exec("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODVENDEDOR, FATURADO) VALUES ('01', '55', "
         "'00000101', '0007', 'N')");
    exec("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODVENDEDOR, FATURADO) VALUES ('01', '55', "
         "'00000102', '0008', 'S')");
    cab.btSoGravaVisivel = true;
    cab.vendedor.texto = S("0007");
    struct Caso
    {
        const char *digitado, *recusa;
    } casos[] = {
        {"100", ""},
        {"101", "O pedido relacionado não está faturado."},
        {"102", "O pedido relacionado pertence a outro vendedor."},
        {"103", "O pedido relacionado não existe."},
        {"", ""},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.digitado);
        cab.pedidoCliente.texto = QString::fromLatin1(k.digitado);
        EXPECT_EQ(PedidoClienteExit2(contexto(), cab).texto, QString::fromUtf8(k.recusa));
    }
}

TEST_F(CabecalhoPedidoTest, ConsumoProprioEProntaEntrega)
{
    doVendedor("0007", "MUDAPRECOPDV", S("S"));
    doVendedor("0007", "CGCCPF", S("123"));
    doCliente("00000007", "CGCCPF", S("123"));
    cab.vendedor.texto = S("0007");
    cab.cliente.texto = S("00000007");
    EXPECT_FALSE(FCPFVendIgualCli(contexto(), cab)) << "without quick save";
    cab.btSoGravaVisivel = true;
    EXPECT_TRUE(FCPFVendIgualCli(contexto(), cab));
    EXPECT_FALSE(FProntaEntrega(contexto(), cab));
    cab.pedidoCliente.texto = S("00000001");
    EXPECT_TRUE(FProntaEntrega(contexto(), cab));
    doCliente("00000007", "CGCCPF", S("456"));
    EXPECT_FALSE(FCPFVendIgualCli(contexto(), cab));
}

TEST_F(CabecalhoPedidoTest, DatasDoCabecalho)
{
    cab.dataPedido.texto = S("10/03/2026");
    cab.dataEntrega.texto = S("09/03/2026");
    EXPECT_EQ(DataEntregaExit2(contexto(), cab).texto,
              S("Data de Entrega não pode ser anterior à Data do Pedido."));
    cab.dataEntrega.texto = S("10/03/2026");
    EXPECT_TRUE(DataEntregaExit2(contexto(), cab).aceita());
    cab.dataPedido.texto = S("  /  /    ");
    EXPECT_EQ(FDataPedidoExit2(contexto(), cab).texto, S("Data do PDV não pode ficar em branco."));
    cab.dataVenPos.texto = S("09/03/2026");
    EXPECT_EQ(DataVenPosExit2(contexto(), cab).texto,
              S("A data de validade do celular pós-pago não pode ser menor que a data de movimentação."));
    cab.dataVenPos.texto = S("  /  /    ");
    const shell::Recusa branco = DataVenPosExit2(contexto(), cab);
    EXPECT_TRUE(branco.aceita());
    EXPECT_EQ(teste::textosAvisos(branco.avisos),
              QStringList{S("A data de validade do celular pós-pago está em branco.")});
}

TEST_F(CabecalhoPedidoTest, VencimentoDoContratoPeloTipoDeVenda)
{
    parametro("PARACAD", "TIPOVENDAPOSPG", "5");
    struct Caso
    {
        const char *tipo, *opcao;
        bool visivel;
        const char *data;
    } casos[] = {
        {"5", "I", true, "10/03/2027"},
        {"5", "A", false, "10/03/2027"},
        {"6", "I", false, ""},
        {"", "I", false, ""},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.tipo) + " " + k.opcao);
        cab.tipoVenda.texto = QString::fromLatin1(k.tipo);
        cab.opcao = QString::fromLatin1(k.opcao);
        cab.dataVenPos.texto = S("01/01/2020");
        const VencimentoContrato v = CodTVendaChange(contexto(), cab);
        EXPECT_EQ(v.visivel, k.visivel);
        EXPECT_EQ(cab.dataVenPos.texto, QString::fromLatin1(k.data));
    }
}

TEST_F(CabecalhoPedidoTest, VendedorPedidoNoInicioDaTela)
{
    EXPECT_FALSE(FPedeVendedorInicio(*cx).pergunta);
    parametro("PARAFAT", "PEDEVENDINICIOPDV", "S");
    EXPECT_TRUE(FPedeVendedorInicio(*cx).pergunta);
    exec("ALTER TABLE PARAFAT DROP PEDEVENDINICIOPDV");
    const PedeVendedorInicio r = FPedeVendedorInicio(*cx);
    EXPECT_FALSE(r.pergunta);
    EXPECT_EQ(r.texto,
              S("O Campo \"PedevendInicioPdv\" não existe na tabela \"ParaFat\".\rPara cria-lo Click no "
                "Botão Configurar. "));
}

TEST_F(CabecalhoPedidoTest, DescontoEAcrescimoDoTipoDeVenda)
{
    tipoVenda("0001", 1, "N", "4");
    exec("UPDATE TIPOVENDA SET ACRESCIMOPERC = 10");
    cab.tipoVenda.texto = S("1");
    EXPECT_EQ(FDescontoTipoVenda(*cx, cab), D("4"));
    EXPECT_EQ(PAcrescimoTipoVenda(contexto(), cab, D("50")), D("50")) << "prices editable";
    parametro("PARAFAT", "INFTVENDA", "S");
    parametro("PARAFAT", "ALTERAPRECOPDV", "N");
    EXPECT_EQ(PAcrescimoTipoVenda(contexto(), cab, D("50")), D("55"));
    cab.tipoVenda.visivel = false;
    EXPECT_EQ(FDescontoTipoVenda(*cx, cab), D("0"));
}

} // namespace
