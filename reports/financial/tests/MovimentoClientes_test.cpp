// The client movement on a small fixture: the page as it prints, in the base currency and in another,
// and the rules of the movement types, the credits section and the client range.
#include "reports/financial/MovimentoClientes.h"
#include "tests/support/BancoTeste.h"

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

// clang-format off
const char *const kPagina =
    "Emp. Movimento  TD Documento       Tipo Mov.   D/C     Debito     Credito      Juros  Desconto           Saldo Vencimento Forma Pgto.         Banco  Carteira\n"
    "Cliente :  00000001 ANA\n"
    "\n"
    "01   01/03/2026 DP 100             Entrada Doc D       300,00                   0,00      0,00        300,0031/03/2026DINHEIRO EM ESPECIE 001  01\n"
    "01   02/03/2026 DP 100             Prorrogacao D       300,00                   0,00      0,00        300,0031/03/2026DINHEIRO EM ESPECIE 001  01\n"
    "01   05/03/2026 DP 100             Cancelament C                    50,00       2,00      5,00        257,0031/03/2026DINHEIRO EM ESPECIE 001  01\n"
    "01   06/03/2026 DP 100             Indefinido  C                    10,00       0,00      0,00        247,0031/03/2026DINHEIRO EM ESPECIE 001  01\n"
    "01   07/03/2026 DP 100             Protesto                                         0,00          247,00 31/03/2026 DINHEIRO EM ESPECIE  001   01\n"
    "\n"
    "----- CREDITOS -------------------------------------------------------------------------------------------------------------------------------------------------\n"
    "02   10/01/2020    B1              Credito     C                    20,00                 0,00          254,00\n"
    "01   10/03/2026    B2              Aprov. Cred D         5,00                             0,00          249,00\n"
    "01   11/03/2026    B3              Credito     C                     7,00                 0,00          249,00\n"
    "================================================================================================================================================================\n"
    "Total :                                                249,00       22,00                               227,00                                        \n"
    "----------------------------------------------------------------------------------------------------------------------------------------------------------------\n"
    "Cliente :  00000002 BETO\n"
    "\n"
    "01   08/03/2026 DP 200             Liq. Total  C                   500,00       5,00      0,00       -495,0020/03/2026DINHEIRO EM ESPECIE 237  02\n"
    "================================================================================================================================================================\n"
    "Total :                                                  0,00      500,00                              -495,00                                        \n"
    "----------------------------------------------------------------------------------------------------------------------------------------------------------------\n";

const char *const kPaginaDolar =
    "Emp. Movimento  TD Documento       Tipo Mov.   D/C     Debito     Credito      Juros  Desconto           Saldo Vencimento Forma Pgto.         Banco  Carteira\n"
    "Cliente :  00000001 ANA\n"
    "\n"
    "01   01/03/2026 DP 100             Entrada Doc D        60,00                   0,00      0,00         60,0031/03/2026DINHEIRO EM ESPECIE 001  01\n"
    "01   02/03/2026 DP 100             Prorrogacao D        60,00                   0,00      0,00         60,0031/03/2026DINHEIRO EM ESPECIE 001  01\n"
    "01   05/03/2026 DP 100             Cancelament C                    10,00       0,40      1,00         51,4031/03/2026DINHEIRO EM ESPECIE 001  01\n"
    "01   06/03/2026 DP 100             Indefinido  C                     2,00       0,00      0,00         49,4031/03/2026DINHEIRO EM ESPECIE 001  01\n"
    "01   07/03/2026 DP 100             Protesto                                         0,00           49,40 31/03/2026 DINHEIRO EM ESPECIE  001   01\n"
    "\n"
    "----- CREDITOS -------------------------------------------------------------------------------------------------------------------------------------------------\n"
    "02   10/01/2020    B1              Credito     C                    20,00                 0,00           50,80\n"
    "01   10/03/2026    B2              Aprov. Cred D         1,00                             0,00           49,80\n"
    "01   11/03/2026    B3              Credito     C                     1,40                 0,00           49,80\n"
    "================================================================================================================================================================\n"
    "Total :                                                 49,80       20,40                                29,40                                        \n"
    "----------------------------------------------------------------------------------------------------------------------------------------------------------------\n"
    "Cliente :  00000002 BETO\n"
    "\n"
    "01   08/03/2026 DP 200             Liq. Total  C                   100,00       1,00      0,00        -99,0020/03/2026DINHEIRO EM ESPECIE 237  02\n"
    "================================================================================================================================================================\n"
    "Total :                                                  0,00      100,00                               -99,00                                        \n"
    "----------------------------------------------------------------------------------------------------------------------------------------------------------------\n";
// clang-format on

// ANA (00000001): an entry, an extension, a cancellation with discount and interest, an undefined
// and a type without amounts in March, and three credit rows, one of another branch and year; BETO
// (00000002): a payment of a title in currency "02" (quoted at 5); CARLOS (00000003): only credits.
class MovimentoClientesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.CodEmpresaAtual = S("02");
        for (
            const char *sql : {
                "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL) VALUES ('01', 'POSTO 01') MATCHING "
                "(CODEMPRESA)",
                "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL) VALUES ('02', 'POSTO 02') MATCHING "
                "(CODEMPRESA)",
                "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')",
                "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'BETO')",
                "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000003', 'CARLOS')",
                "INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('01', 'DINHEIRO EM ESPECIE NO CAIXA')",
                "UPDATE OR INSERT INTO IDENMOE (CODMOEDA, DESCRICAO, MULTDIV) VALUES ('02', 'DOLAR', 'M') "
                "MATCHING (CODMOEDA)",
                "INSERT INTO VLMOEDA (CODMOEDA, DATACOTACAO, VALORCOTACAO) VALUES ('02', '2026-01-01', 5)",
                "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_VENCIMENTO, CODMOEDA, "
                "NUMDOCORIG, CODBANCO, CODCART) VALUES ('01', '00000001', 'DP', '100', '2026-03-31', '01', "
                "'PD00001234', '001', '01')",
                "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_VENCIMENTO, CODMOEDA, "
                "NUMDOCORIG, CODBANCO, CODCART) VALUES ('01', '00000002', 'DP', '200', '2026-03-20', '02', "
                "'PD00009999', '237', '02')",
                "INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
                "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO) VALUES ('02', 'CR', '1', "
                "'00000001', 'C', '00', 'B1', '2020-01-10', 20)",
                "INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
                "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO) VALUES ('01', 'CR', '1', "
                "'00000001', 'M', '00', 'B2', '2026-03-10', 5)",
                "INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
                "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO) VALUES ('01', 'CR', '2', "
                "'00000001', 'C', '98', 'B3', '2026-03-11', 7)",
                "INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
                "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO) VALUES ('01', 'CR', '3', "
                "'00000003', 'C', '00', 'B4', '2026-03-11', 9)",
                // The second number of ANA's order in the movement's branch, and another in the login's.
                "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, PEDIDOCLIENTE) VALUES "
                "('01', '55', '00001234', '00000001', '4321')",
                "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, PEDIDOCLIENTE) VALUES "
                "('02', '55', '00001234', '00000001', '8888')",
            })
            cx->executar(S(sql));
        movimento("00000001", "100", "1", "01", "01/03/2026", "300", "0", "0");
        movimento("00000001", "100", "2", "06", "02/03/2026", "300", "0", "0");
        movimento("00000001", "100", "3", "07", "05/03/2026", "50", "5", "2");
        movimento("00000001", "100", "4", "00", "06/03/2026", "10", "0", "0");
        movimento("00000001", "100", "5", "03", "07/03/2026", "99", "0", "0");
        movimento("00000002", "200", "1", "04", "08/03/2026", "100", "0", "1");
    }
    void movimento(const char *cliente, const char *docto, const char *ordem, const char *tipo,
                   const char *dia, const char *valor, const char *desconto, const char *juros)
    {
        cx->executar(
            S("INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, NUMORD, "
              "DT_MOVIMENTO, VALORMOV, VALORDESC, JUROSMULTA, CODFORMAPGTO) VALUES ('01', 'DP', :D, :C, "
              ":T, :O, :DI, :V, :DE, :J, '01')"),
            {{S("D"), S(docto)},
             {S("C"), S(cliente)},
             {S("T"), S(tipo)},
             {S("O"), S(ordem)},
             {S("DI"), Dt(dia)},
             {S("V"), Decimal::doTexto(S(valor))},
             {S("DE"), Decimal::doTexto(S(desconto))},
             {S("J"), Decimal::doTexto(S(juros))}});
    }
    static FiltrosMovCliente marco()
    {
        FiltrosMovCliente f;
        f.empresaIni = S("01");
        f.empresaFim = S("02");
        f.dataIni = Dt("01/03/2026");
        f.dataFim = Dt("31/03/2026");
        return f;
    }
    QString imprime(const FiltrosMovCliente &f)
    {
        PaginaGravada p(sessao);
        EXPECT_EQ(PImprimeMovCliente(*cx, sessao, f, p), Desfecho::Impresso);
        EXPECT_EQ(p.cabecalho().value(0), S("Relatorio de Movimentacao por Cliente"));
        for (const QString &l : p.linhas())
            EXPECT_LE(l.size(), 160) << l.toStdString();
        return p.texto();
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

} // namespace

TEST_F(MovimentoClientesTest, Paginas)
{
    const struct
    {
        const char *moeda, *pagina;
    } casos[] = {{"01", kPagina}, {"02", kPaginaDolar}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.moeda);
        FiltrosMovCliente f = marco();
        f.moeda = S(c.moeda);
        EXPECT_EQ(imprime(f).toStdString(), std::string(c.pagina));
    }
}

TEST_F(MovimentoClientesTest, FaixaDeClientesEDocumentos)
{
    const struct
    {
        const char *descricao, *ini, *fim, *tipoDocto, *codDocto;
        bool ana, beto;
    } casos[] = {
        {"todos", "", "", "", "", true, true},
        // A typed last client stands when the first is blank.
        {"até o primeiro", "", "00000001", "", "", true, false},
        {"a partir do segundo", "00000002", "", "", "", false, true},
        {"um documento", "", "", "DP", "200", false, true},
        {"outro tipo", "", "", "NP", "", false, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.descricao);
        FiltrosMovCliente f = marco();
        f.clienteIni = S(c.ini);
        f.clienteFim = S(c.fim);
        f.tipoDocto = S(c.tipoDocto);
        f.codDocto = S(c.codDocto);
        const QString t = imprime(f);
        EXPECT_EQ(t.contains(S("Cliente :  00000001 ANA")), c.ana);
        EXPECT_EQ(t.contains(S("Cliente :  00000002 BETO")), c.beto);
        EXPECT_FALSE(t.contains(S("CARLOS"))); // credits only: never listed
        EXPECT_TRUE(t.startsWith(S("Emp. Movimento")));
    }
}

TEST_F(MovimentoClientesTest, SegundoNumeroDaFilialDoMovimento)
{
    if (cx->executar(S("UPDATE PARAFAT SET PEDIRSEGNUMPDV = 'S'")) == 0)
        cx->executar(S("INSERT INTO PARAFAT (PEDIRSEGNUMPDV) VALUES ('S')"));
    EXPECT_EQ(FMontaSqlSegNum(*cx, S("00001234"), S("01"), S("00000001")), S("4321"));
    EXPECT_EQ(FMontaSqlSegNum(*cx, S("00001234"), S("01"), S("00000002")), QString());
    const QString t = imprime(marco());
    EXPECT_TRUE(
        t.startsWith(S("Emp. Movimento  TD Documento       Tipo Mov.   D/C     Debito     Credito      "
                       "Juros  Desconto           Saldo Vencimento Forma Pgto.          Segundo Nº PDV\n")));
    // The login branch is 02, whose order under the same number says 8888.
    EXPECT_EQ(t.count(S("DINHEIRO EM ESPECIE      00004321\n")), 4) << t.toStdString();
    EXPECT_FALSE(t.contains(S("00008888")));
    // BETO's title has no such order: the column stays empty.
    EXPECT_TRUE(t.contains(S("-495,0020/03/2026DINHEIRO EM ESPECIE      \n")));
}

TEST_F(MovimentoClientesTest, UmClientePorPagina)
{
    FiltrosMovCliente f = marco();
    f.umPorPagina = true;
    PaginaGravada p(sessao);
    ASSERT_EQ(PImprimeMovCliente(*cx, sessao, f, p), Desfecho::Impresso);
    EXPECT_EQ(p.linhas().count(S("\f")), 2);
    EXPECT_EQ(p.linhas().indexOf(S("Cliente :  00000002 BETO")), p.linhas().indexOf(S("\f")) + 1);
}

TEST_F(MovimentoClientesTest, SemMovimentosSoOTitulo)
{
    FiltrosMovCliente f = marco();
    f.dataIni = Dt("01/01/2030");
    f.dataFim = Dt("31/01/2030");
    PaginaGravada p(sessao);
    ASSERT_EQ(PImprimeMovCliente(*cx, sessao, f, p), Desfecho::Impresso);
    EXPECT_EQ(p.linhas().size(), 1);
    EXPECT_TRUE(p.finalizada());
}
