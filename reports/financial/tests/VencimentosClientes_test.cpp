// The receivables due per client on one small fixture: which titles and cheques are gathered, the
// page as it prints with every option, the sums with their marks and the masks.
#include "reports/financial/VencimentosClientes.h"
#include "tests/support/BancoTeste.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace relatorios;

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QDate Dt(const char *t)
{
    return QDate::fromString(S(t), S("dd/MM/yyyy"));
}

// Working date 10/03/2026; interest 3 % a month, fine 2 %, expenses added (SOMATARIFA "S").
// ANA (CPF, two contacts, a billing address): DP 100 due on the working date with 5,00 of expenses;
// DP 101 partly paid, late, with expenses that do not count; NP 102 of portfolio 01 (not counted),
// late; DP 103 of an unregistered portfolio; DP 104 in dollars (quotation 5); a held cheque due
// 05/03. BRUNO (CNPJ): XX 200 of an unregistered type, of seller 0002; DP 201..204 paid, cancelled,
// returned, credited. CARLA: only a returned cheque. DIEGO: a deposited cheque and a title of branch
// 02 in a district, class, city and segment of its own.
class VencimentosClientesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.DataMovAtual = S("10/03/2026");
        sessao.NomeFilialAtual = S("POSTO CENTRAL");
        sessao.TituloSistema = S("SISTEMA DO POSTO");
        for (const char *sql : {
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL) VALUES ('01', 'POSTO 01') MATCHING "
                 "(CODEMPRESA)",
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL) VALUES ('02', 'POSTO 02') MATCHING "
                 "(CODEMPRESA)",
                 "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'SAO PAULO', 'SP')",
                 "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00002', 'CAMPINAS', 'SP')",
                 "INSERT INTO CADSEGM (CODSEGMENTO, DESCRICAO) VALUES ('001', 'TRANSPORTE')",
                 "INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('DP', 'DUPLICATA')",
                 "INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('NP', 'NOTA PROMISSORIA')",
                 "INSERT INTO CARTEIR (CODCART, DESCRICAO, CONSIDERAREC) VALUES ('01', 'DESCONTO', 'N')",
                 "INSERT INTO CARTEIR (CODCART, DESCRICAO, CONSIDERAREC) VALUES ('02', 'SIMPLES', 'S')",
                 "INSERT INTO IDENMOE (CODMOEDA, DESCRICAO, MULTDIV) VALUES ('01', 'REAL', 'M')",
                 "INSERT INTO IDENMOE (CODMOEDA, DESCRICAO, MULTDIV) VALUES ('02', 'DOLAR', 'M')",
                 "INSERT INTO VLMOEDA (CODMOEDA, DATACOTACAO, VALORCOTACAO) VALUES ('02', '2026-01-01', 5)",
                 "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'MARCOS')",
                 "INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0002', 'PAULO')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, FONE, CGCCPF, ENDERECO, BAIRRO, CODCIDADE, "
                 "ENDERECOCOB, BAIRROCOB, CODCIDADECOB) VALUES ('00000001', 'ANA SILVA', '1133334444', "
                 "'12345678901', 'RUA A, 1', 'CENTRO', '00001', 'RUA DA COBRANCA, 9', 'VILA', '00002')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, FONE, CGCCPF, ENDERECO, BAIRRO, CODCIDADE) VALUES "
                 "('00000002', 'BRUNO TRANSPORTES LTDA', '1920001000', '12345678000190', 'AV B, 2', "
                 "'JARDIM', '00001')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000003', 'CARLA')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, BAIRRO, CODCIDADE, CODCLASCLI, CODSEGMENTO) VALUES "
                 "('00000004', 'DIEGO', 'PORTO', '00002', '007', '001')",
                 "INSERT INTO CLIENTECONTATOS (CODCLIENTE, CODCLIENTECONTATOS, CONTATO, TELEFONE) VALUES "
                 "('00000001', 1, 'MARIA', '1199990000')",
                 "INSERT INTO CLIENTECONTATOS (CODCLIENTE, CODCLIENTECONTATOS, CONTATO, TELEFONE) VALUES "
                 "('00000001', 2, 'JOSE', '1188880000')",
                 "INSERT INTO DESPESASDECOBRANCA (CODEMPRESA, CODDOCTO, TIPODOCTO, CODCLIENTE, DATA, VALOR) "
                 "VALUES ('01', '100', 'DP', '00000001', '2026-03-01', 3)",
                 "INSERT INTO DESPESASDECOBRANCA (CODEMPRESA, CODDOCTO, TIPODOCTO, CODCLIENTE, DATA, VALOR) "
                 "VALUES ('01', '100', 'DP', '00000001', '2026-03-02', 2)",
                 "INSERT INTO DESPESASDECOBRANCA (CODEMPRESA, CODDOCTO, TIPODOCTO, CODCLIENTE, DATA, VALOR) "
                 "VALUES ('01', '101', 'DP', '00000001', '2026-03-02', 7)",
                 "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, PEDIDOCLIENTE, "
                 "DESCONTOVLR) "
                 "VALUES ('01', '55', '00000077', '00000001', 'OC-99', 10)",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000010', 'OLEO LUBRIFICANTE 20W50 1 "
                 "LITRO "
                 "SINTETICO')",
                 "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                 "QUANTIDADE, PRECOUNIT, DESCONTOVLR, TOTALITEM, TOTALRATEADO) VALUES ('01', '55', "
                 "'00000077', '00000001', '000010', '1', 4, 25, 1, 96, 86)",
             })
            cx->executar(S(sql));
        parametros("S");
        //     emp   client      type  doc    issue         due           value  paid  sit  cart  moeda
        titulo("01", "00000001", "DP", "100", "01/02/2026", "10/03/2026", "100", "0", "1", "", "01", "5577",
               "5500000077");
        titulo("01", "00000001", "DP", "101", "01/02/2026", "01/03/2026", "200", "50", "3", "", "01", "", "");
        titulo("01", "00000001", "NP", "102", "01/02/2026", "05/03/2026", "300", "0", "1", "01", "01", "",
               "");
        titulo("01", "00000001", "DP", "103", "01/02/2026", "20/03/2026", "400", "0", "5", "99", "01", "",
               "");
        titulo("01", "00000001", "DP", "104", "01/02/2026", "25/03/2026", "10", "0", "1", "02", "02", "", "");
        titulo("01", "00000002", "XX", "200", "02/02/2026", "15/03/2026", "50", "0", "1", "", "01", "", "",
               "0002");
        for (const char *sit : {"2", "4", "6", "7"})
            titulo("01", "00000002", "DP", (S("20") + S(sit)).toUtf8().constData(), "02/02/2026",
                   "15/03/2026", "60", "0", sit, "", "01", "", "");
        titulo("02", "00000004", "DP", "400", "03/02/2026", "16/03/2026", "70", "0", "1", "", "01", "", "");
        cheque("01", "00000001", "CH1", "01/03/2026", "05/03/2026", "80", "N", "N");
        cheque("01", "00000003", "CH2", "01/03/2026", "12/03/2026", "90", "S", "S");
        cheque("01", "00000004", "CH3", "01/03/2026", "12/03/2026", "95", "S", "N");
    }
    void parametros(const char *somaTarifa)
    {
        cx->executar(S("DELETE FROM PARAREC"));
        cx->executar(
            S("INSERT INTO PARAREC (SOMATARIFA, TAXAJUROS, CARENCIAJUROS, JUROSVMDOLAR, "
              "TIPODIASJUROS, TIPOJUROS, DECIMAISVALORESRELATORIOS) VALUES (:S, 3, 0, 2, '0', 'S', 2)"),
            {{S("S"), S(somaTarifa)}});
    }
    void titulo(const char *empresa, const char *cliente, const char *tipo, const char *doc,
                const char *emissao, const char *vencimento, const char *valor, const char *pago,
                const char *situacao, const char *carteira, const char *moeda, const char *observacao,
                const char *origem, const char *vendedor = "0001")
    {
        cx->executar(
            S("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_EMISSAO, "
              "DT_VENCIMENTO, VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, SITUACAO, CODCART, CODMOEDA, "
              "OBSERVACAO, NUMDOCORIG, CODVENDEDOR) VALUES (:E, :C, :T, :D, :DE, :DV, :V, 0, :P, 0, :S, "
              ":K, :M, :O, :N, :VE)"),
            {{S("E"), S(empresa)},
             {S("C"), S(cliente)},
             {S("T"), S(tipo)},
             {S("D"), S(doc)},
             {S("DE"), Dt(emissao)},
             {S("DV"), Dt(vencimento)},
             {S("V"), Decimal::doTexto(S(valor))},
             {S("P"), Decimal::doTexto(S(pago))},
             {S("S"), S(situacao)},
             {S("K"), S(carteira)},
             {S("M"), S(moeda)},
             {S("O"), S(observacao)},
             {S("N"), S(origem)},
             {S("VE"), S(vendedor)}});
    }
    void cheque(const char *empresa, const char *cliente, const char *numero, const char *emissao,
                const char *entrada, const char *valor, const char *lancado, const char *devolvido)
    {
        cx->executar(
            S("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, CODCLIENTE, "
              "DT_EMISSAO, DT_ENTRADA, VLRCHEQUE, LANCADO, CHDEVOLVIDO, SACADO, TELEFONE, HISTORICO) "
              "VALUES (:E, '001', '0123', '45678', :N, :C, :DE, :DN, :V, :L, :D, 'SACADO', '1130000000', "
              "'CHEQUE DO CLIENTE')"),
            {{S("E"), S(empresa)},
             {S("N"), S(numero)},
             {S("C"), S(cliente)},
             {S("DE"), Dt(emissao)},
             {S("DN"), Dt(entrada)},
             {S("V"), Decimal::doTexto(S(valor))},
             {S("L"), S(lancado)},
             {S("D"), S(devolvido)}});
    }
    // March (every title of the fixture), both branches, with the cheques.
    static FiltrosVcCli marco()
    {
        FiltrosVcCli f;
        f.empresaIni = S("01");
        f.empresaFim = S("02");
        f.dataIni = Dt("01/01/1901");
        f.dataFim = Dt("01/01/2999");
        f.cheques = true;
        return f;
    }
    // The documents gathered: "client:doc" for a title, "client:CH" + number for a cheque.
    QStringList reunidos(const FiltrosVcCli &f)
    {
        QStringList r;
        for (const LinhaVcCli &l : PReuneVcCli(*cx, f))
            r << l.codCliente.right(1) + QLatin1Char(':') +
                     (l.cheque ? l.descTipo.section(QLatin1Char('/'), 3) : l.codDocto);
        return r;
    }
    QString imprime(const FiltrosVcCli &f, PaginaGravada &pagina, const Andamento &andamento = {})
    {
        EXPECT_EQ(PImprimeVcCli(*cx, sessao, f, pagina, andamento), Desfecho::Impresso);
        return pagina.texto();
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

} // namespace

TEST_F(VencimentosClientesTest, Selecao)
{
    const struct
    {
        const char *caso;
        std::function<void(FiltrosVcCli &)> ajusta;
        QStringList esperado;
    } casos[] = {
        {"every filter blank: situations 2/4/6/7 never, titles then cheques per client, by name",
         [](FiltrosVcCli &) {},
         {"1:101", "1:102", "1:100", "1:103", "1:104", "1:CH1", "2:200", "3:CH2", "4:400"}},
        {"by code",
         [](FiltrosVcCli &f) { f.clientesPorNome = false; },
         {"1:101", "1:102", "1:100", "1:103", "1:104", "1:CH1", "2:200", "3:CH2", "4:400"}},
        {"without cheques",
         [](FiltrosVcCli &f) { f.cheques = false; },
         {"1:101", "1:102", "1:100", "1:103", "1:104", "2:200", "4:400"}},
        {"every registered type unticked: the unregistered one stays",
         [](FiltrosVcCli &f) {
             f.cheques = false;
             f.tiposExcluidos = {S("DP"), S("NP")};
         },
         {"2:200"}},
        {"seller: cheques of every seller's clients still added",
         [](FiltrosVcCli &f) { f.vendedor = S("0002"); },
         {"1:CH1", "2:200", "3:CH2"}},
        {"class, city, district and segment do not touch the cheques",
         [](FiltrosVcCli &f) {
             f.clasCli = S("007");
             f.cidade = S("00002");
             f.bairro = S("PORTO");
             f.segmento = S("001");
         },
         {"1:CH1", "3:CH2", "4:400"}},
        {"one client: its titles and its cheque in one group",
         [](FiltrosVcCli &f) { f.cliente = S("00000001"); },
         {"1:101", "1:102", "1:100", "1:103", "1:104", "1:CH1"}},
        {"branch range", [](FiltrosVcCli &f) { f.empresaIni = f.empresaFim = S("02"); }, {"4:400"}},
        {"due-date range, the end day included",
         [](FiltrosVcCli &f) {
             f.dataIni = Dt("05/03/2026");
             f.dataFim = Dt("12/03/2026");
         },
         {"1:102", "1:100", "1:CH1", "3:CH2"}},
        {"by issue date within the client",
         [](FiltrosVcCli &f) {
             f.cheques = false;
             f.cliente = S("00000001");
             f.porEmissao = true;
         },
         {"1:100", "1:101", "1:102", "1:103", "1:104"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        FiltrosVcCli f = marco();
        c.ajusta(f);
        EXPECT_EQ(reunidos(f).join(QLatin1Char(' ')).toStdString(),
                  c.esperado.join(QLatin1Char(' ')).toStdString());
    }
}

TEST_F(VencimentosClientesTest, TiposExcluidosSaoParametros)
{
    FiltrosVcCli f = marco();
    f.cheques = false;
    f.tiposExcluidos = {S("'X")};
    EXPECT_EQ(reunidos(f).join(QLatin1Char(' ')), S("1:101 1:102 1:100 1:103 1:104 2:200 4:400"));
}

// clang-format off
const char *const kPagina =
    "00000001  ANA SILVA\n"
    "   01 01/02/2026 01/03/2026 DUPLICATA       101                150,00       4,35        0,00            154,35        9      154,35                            \n"
    "(*)01 01/02/2026 05/03/2026 NOTA PROMISSORI 102                300,00       7,50        0,00            307,50        5      461,85                            \n"
    "   01 01/02/2026 10/03/2026 DUPLICATA       100                100,00       0,00        5,00            105,00               566,85    5577                    \n"
    "   01 01/02/2026 20/03/2026 DUPLICATA       103                400,00       0,00        0,00            400,00               966,85                            \n"
    "   01 01/02/2026 25/03/2026 DUPLICATA       104                 50,00       0,00        0,00             50,00             1.016,85                            \n"
    "   01 01/03/2026 05/03/2026 001/0123/45678/CH1                  80,00       0,00        0,00             80,00        5    1.096,85    CHEQUE DO CLIENTE       \n"
    "\n"
    "                            (*) Documentos Descontados         380,00      11,85                        389,35            1.096,85\n"
    "---------------------------------------------------------------------------------------------------------------------------------------------------------------\n"
    "00000002  BRUNO TRANSPORTES LTDA\n"
    "   01 02/02/2026 15/03/2026                 200                 50,00       0,00        0,00             50,00                50,00                            \n"
    "\n"
    "                            (*) Documentos Descontados          50,00       0,00                         50,00               50,00\n"
    "---------------------------------------------------------------------------------------------------------------------------------------------------------------\n"
    "00000003  CARLA\n"
    "   01 01/03/2026 12/03/2026 001/0123/45678/CH2                  90,00       0,00        0,00             90,00                90,00    CHEQUE DO CLIENTE       \n"
    "\n"
    "                            (*) Documentos Descontados          90,00       0,00                         90,00               90,00\n"
    "---------------------------------------------------------------------------------------------------------------------------------------------------------------\n"
    "00000004  DIEGO\n"
    "   02 03/02/2026 16/03/2026 DUPLICATA       400                 70,00       0,00        0,00             70,00                70,00                            \n"
    "\n"
    "                            (*) Documentos Descontados          70,00       0,00                         70,00               70,00\n"
    "---------------------------------------------------------------------------------------------------------------------------------------------------------------\n"
    "\n"
    "           TAXA DE JUROS COBRADA: 3,00 %  TOTAL GERAL:         590,00      11,85                        599,35\n"
    "---------------------------------------------------------------------------------------------------------------------------------------------------------------\n";

// One client, every option: CPF, billing address, contacts, products, the second order number, a page per
// client; the report stops after its group.
const char *const kPaginaOpcoes =
    "00000001  ANA SILVA                         123.456.789-01\n"
    "          ENDERECO: RUA DA COBRANCA, 9     BAIRRO: VILA\n"
    "          CIDADE: CAMPINAS     FONE: 1133334444\n"
    " \n"
    "CONTATO(S):JOSE                                                          FONE: 1188880000\n"
    "           MARIA                                                         FONE: 1199990000\n"
    " \n"
    "   01 01/02/2026 01/03/2026 DUPLICATA       101                150,00       4,35        0,00            154,35        9      154,35                            \n"
    "\n"
    "(*)01 01/02/2026 05/03/2026 NOTA PROMISSORI 102                300,00       7,50        0,00            307,50        5      461,85                            \n"
    "\n"
    "   01 01/02/2026 10/03/2026 DUPLICATA       100                100,00       0,00        5,00            105,00               566,85    OC-99 5577              \n"
    "\n"
    "    Produto(s)                               Qtde    Vlr Unit    Desc. unit      Desc. rat   Total s/desc   Total c/desc\n"
    "    000010 - OLEO LUBRIFICANTE 20W50 1       4,000      25,00         25,00           3,50         100,00          86,00\n"
    "\n"
    "   01 01/03/2026 05/03/2026 001/0123/45678/CH1                  80,00       0,00        0,00             80,00        5      646,85    CHEQUE DO CLIENTE       \n"
    "\n"
    "                            (*) Documentos Descontados         330,00      11,85                        339,35              646,85\n"
    "---------------------------------------------------------------------------------------------------------------------------------------------------------------\n"
    "\f\n"
    "\n"
    "           TAXA DE JUROS COBRADA: 3,00 %  TOTAL GERAL:         330,00      11,85                        339,35\n"
    "---------------------------------------------------------------------------------------------------------------------------------------------------------------\n";
// clang-format on

TEST_F(VencimentosClientesTest, PaginaComMarcasESomas)
{
    PaginaGravada pagina(sessao);
    const QString texto = imprime(marco(), pagina);
    EXPECT_EQ(texto.toStdString(), kPagina);
    EXPECT_EQ(pagina.cabecalho().mid(0, 3),
              (QStringList{S("VENCIMENTOS POR CLIENTE"), S("VENDEDOR: TODOS"), S("CIDADE: TODAS")}));
    EXPECT_TRUE(pagina.finalizada());
}

TEST_F(VencimentosClientesTest, UmClienteComTodasAsOpcoes)
{
    cx->executar(S("UPDATE PARAFAT SET PEDIRSEGNUMPDV = 'S'"));
    if (cx->consultar(S("SELECT COUNT(*) AS N FROM PARAFAT")).primeira().inteiro(u"N") == 0)
        cx->executar(S("INSERT INTO PARAFAT (PEDIRSEGNUMPDV) VALUES ('S')"));
    FiltrosVcCli f = marco();
    f.cliente = S("00000001");
    f.dataFim = Dt("10/03/2026");
    f.endereco = f.contato = f.cpfCnpj = f.produtos = f.umPorPagina = true;
    f.vendedor = S("0001");
    f.cidade = S("00001");
    PaginaGravada pagina(sessao);
    EXPECT_EQ(imprime(f, pagina).toStdString(), kPaginaOpcoes);
    EXPECT_EQ(pagina.cabecalho().mid(1, 2), (QStringList{S("VENDEDOR: MARCOS"), S("CIDADE: SAO PAULO")}));
}

TEST_F(VencimentosClientesTest, SemTarifaSemDadosEInterrompido)
{
    // SOMATARIFA "N": no expenses on any title.
    parametros("N");
    FiltrosVcCli f = marco();
    f.cliente = S("00000001");
    f.cheques = false;
    {
        PaginaGravada pagina(sessao);
        const QString texto = imprime(f, pagina);
        EXPECT_FALSE(texto.contains(S("5,00        105,00")));
        EXPECT_TRUE(texto.contains(S("  100,00       0,00        0,00            100,00")));
    }
    // A client whose counted sum is 0 (its one title of a discounted portfolio) still gets its sub-total.
    {
        FiltrosVcCli so = f;
        so.tiposExcluidos = {S("DP")};
        PaginaGravada pagina(sessao);
        const QStringList linhas = imprime(so, pagina).split(QLatin1Char('\n'));
        ASSERT_GE(linhas.size(), 4);
        EXPECT_TRUE(linhas[1].startsWith(S("(*)01 01/02/2026 05/03/2026 NOTA PROMISSORI 102")))
            << linhas[1].toStdString();
        EXPECT_EQ(linhas[3].toStdString(), "                            (*) Documentos Descontados           "
                                           "0,00       7,50                          "
                                           "0,00              307,50");
    }
    // Nothing selected: the blank line, the total with zeros and the rule.
    f.dataIni = f.dataFim = Dt("01/01/2027");
    {
        PaginaGravada pagina(sessao);
        EXPECT_EQ(imprime(f, pagina).toStdString(),
                  "\n           TAXA DE JUROS COBRADA: 3,00 %  TOTAL GERAL:           0,00       0,00        "
                  "                  "
                  "0,00\n" +
                      FTracos(159).toStdString() + "\n");
    }
    // Stopped at the second row: the interruption line, no totals, no last page break.
    f = marco();
    int passos = 0;
    PaginaGravada pagina(sessao);
    const Andamento andamento{[&] { return passos >= 2; }, [&] { ++passos; }};
    EXPECT_EQ(PImprimeVcCli(*cx, sessao, f, pagina, andamento), Desfecho::Interrompido);
    EXPECT_EQ(pagina.linhas().mid(pagina.linhas().size() - 2),
              (QStringList{FBrancos(150), S("**** RELATORIO INTERROMPIDO PELO USUARIO ****")}));
    EXPECT_EQ(pagina.linhas().size(), 4);
    EXPECT_EQ(pagina.quebras(), 0);
}

TEST_F(VencimentosClientesTest, Mascaras)
{
    const std::pair<int, const char *> decimais[] = {{0, "####,,##0."}, {1, "###,,##0.0"}, {2, "###,##0.00"},
                                                     {3, "##,##0.000"}, {4, "#,##0.0000"}, {5, "###0.00000"},
                                                     {6, "##0.000000"}};
    for (const auto &[d, mascara] : decimais)
        EXPECT_EQ(FMascaraDecimais(10, d), S(mascara)) << d;
    const std::pair<const char *, const char *> documentos[] = {
        {"12345678901", "123.456.789-01"},        {"123.456.789-01", "123.456.789-01"},
        {"12345678000190", "12.345.678/0001-90"}, {" 12.345.678/0001-90 ", "12.345.678/0001-90"},
        {"1234567", "12.345.67 /    -  "},        {"", ""},
    };
    for (const auto &[entrada, saida] : documentos)
        EXPECT_EQ(FMascaraCpfCnpj(S(entrada)), S(saida)) << entrada;
}
