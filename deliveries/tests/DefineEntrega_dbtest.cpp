#include "deliveries/DefineEntrega.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace entregas;

namespace {

class DefineEntregaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        cx->executar(QStringLiteral("INSERT INTO ROTAS (CODROTA, NOMEROTA) VALUES ('00012', 'centro')"));
        cx->executar(QStringLiteral("INSERT INTO ROTAS (CODROTA, NOMEROTA) VALUES ('00020', 'NORTE')"));
        cx->executar(QStringLiteral(
            "INSERT INTO CLIENTE (CODCLIENTE, NOME, CODROTA, ENDERECO, BAIRRO, CEP, ESTADO, CODCIDADE, "
            "ENDERECOENT, BAIRROENT, CEPENT, ESTADOENT, CODCIDADEENT) VALUES ('00000007', 'maria', '00012', "
            "'RUA PRINCIPAL', 'CENTRO', '01001000', 'SP', '00001', 'RUA DA OBRA', 'VILA', '02002000', 'SP', "
            "'00002')"));
        cx->executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, ENDERECO, BAIRRO, CEP, ESTADO, "
                                    "CODCIDADE) VALUES ('00000008', 'JOAO', 'RUA SO PRINCIPAL', 'BAIRRO', "
                                    "'03003000', 'MG', '00003')"));
        produto("000001", "CIMENTO", "SC", "0", "0");
        produto("000002", "AREIA", "CM", "0", "0");
        produto("000003", "TIJOLO", "UN", "5", "4");
        dados.Documento = QStringLiteral("00000123");
        dados.Tipo = QStringLiteral("55");
        dados.CodEmpresa = QStringLiteral("01");
        dados.CodCliente = QStringLiteral("00000007");
        dados.DataEntrega = QStringLiteral("20/03/2025");
    }
    void produto(const char *cod, const char *descricao, const char *unidade, const char *limIni,
                 const char *limFim)
    {
        cx->executar(
            QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, LIMINILOTEENTREGA, "
                           "LIMFIMLOTEENTREGA) VALUES (:C, :D, :U, :I, :F)"),
            {{QStringLiteral("C"), QString::fromLatin1(cod)},
             {QStringLiteral("D"), QString::fromLatin1(descricao)},
             {QStringLiteral("U"), QString::fromLatin1(unidade)},
             {QStringLiteral("I"), Decimal::doTexto(QString::fromLatin1(limIni))},
             {QStringLiteral("F"), Decimal::doTexto(QString::fromLatin1(limFim))}});
    }
    void vende(const char *cod, const char *descricao, const char *qtd)
    {
        dados.Produtos.FAdiciona({QString::fromLatin1(cod), QString::fromLatin1(descricao),
                                  Decimal::doTexto(QString::fromLatin1(qtd))});
    }
    static QStringList resumo(const std::vector<LinhaPlano> &plano)
    {
        QStringList r;
        for (const auto &l : plano)
            r << QStringLiteral("%1 %2 %3 %4")
                     .arg(l.CodProd, l.TipoEntrega, l.Quantidade.normalizado().texto(),
                          l.DataPEntrega.toString(QStringLiteral("dd/MM")));
        return r;
    }
    std::int64_t grava(TDefineEntrega &d)
    {
        db::Transacao t(*cx);
        const auto id = d.PGravaPlanoEntrega(*cx);
        t.confirmar();
        return id;
    }
    QStringList linhas(const QString &sql) { return teste::linhasTexto(*cx, sql); }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    TDadosEntrega dados;
    const QDate hoje{2025, 3, 15};
};

// No plan stored: the plan is built from the sale on the delivery date, the client's delivery address
// and route (names in capitals) are taken, and a save writes a new header.
TEST_F(DefineEntregaTest, SemCabecalhoMontaDaVendaComEnderecoDeEntrega)
{
    vende("000001", "CIMENTO CP2", "3");
    vende("000002", "AREIA", "2");
    vende("000003", "TIJOLO", "10");
    TDefineEntrega d;
    d.PCarregaEntrega(*cx, dados, {}, {}, hoje);
    EXPECT_FALSE(d.cabecalhoExiste);
    EXPECT_EQ(resumo(d.PlanoEntrega),
              (QStringList{"000001 R 3 20/03", "000002 E 1 20/03", "000002 E 1 20/03", "000003 R 4 20/03",
                           "000003 R 4 20/03", "000003 R 2 20/03"}));
    EXPECT_EQ(d.endereco, (EnderecoEntrega{"RUA DA OBRA", "VILA", "00002", "SP", "02002000"}));
    EXPECT_EQ(d.nomeCliente, QStringLiteral("MARIA"));
    EXPECT_EQ(d.codRota + d.nomeRota, QStringLiteral("00012CENTRO"));
    EXPECT_EQ(d.documento, QStringLiteral("00000123"));

    // A client without a delivery address: its main address. A blank delivery date: the working date.
    dados.CodCliente = QStringLiteral("00000008");
    dados.DataEntrega = QStringLiteral("  /  /    ");
    TDefineEntrega outro;
    outro.PCarregaEntrega(*cx, dados, {}, {}, hoje);
    EXPECT_EQ(outro.endereco, (EnderecoEntrega{"RUA SO PRINCIPAL", "BAIRRO", "00003", "MG", "03003000"}));
    EXPECT_EQ(outro.dataPadrao, hoje);
    EXPECT_EQ(outro.codRota, QString());
}

// A stored plan is read without its exchange items, its header's address and route kept; dates already
// past move to the working date; saving updates the same header and empties the memory plan.
TEST_F(DefineEntregaTest, ComCabecalhoLeItensSemTrocaERegravaOMesmo)
{
    vende("000001", "CIMENTO", "3");
    TDefineEntrega primeiro;
    primeiro.PCarregaEntrega(*cx, dados, {}, {}, hoje);
    primeiro.endereco = {"RUA NOVA", "OUTRO", "00005", "RJ", "20000000"};
    primeiro.codRota = QStringLiteral("00020");
    primeiro.PlanoEntrega.front().DataPEntrega = QDate(2025, 3, 16);
    const auto id = grava(primeiro);
    EXPECT_TRUE(primeiro.PlanoEntrega.empty());
    {
        db::Transacao t(*cx);
        EXPECT_FALSE(
            PIncluiItemTrocaEntrega(*cx, id, QStringLiteral("000002"), Decimal(1), QStringLiteral("01")));
        cx->executar(QStringLiteral("UPDATE PARAMENTREGA SET INCLUIITEMDETROCA = 'S'"));
        EXPECT_TRUE(PIncluiItemTrocaEntrega(*cx, id, QStringLiteral("000002"), Decimal(1),
                                            QStringLiteral("01"),
                                            QDateTime(QDate(2025, 3, 17), QTime(9, 5))));
        t.confirmar();
    }
    EXPECT_EQ(
        linhas(QStringLiteral("SELECT CODPROD, TIPOENTREGA, QUANTIDADE, DATAPENTREGA, DATAINICIOSTATUS, "
                              "HORAINICIOSTATUS, STATUS FROM ENTREGAI WHERE TIPOENTREGA = 'D'")),
        QStringList{"000002|D|1.0000|17/03/2025|17/03/2025|09:05|13"});

    TDefineEntrega d;
    d.PCarregaEntrega(*cx, dados, {}, {}, QDate(2025, 3, 18));
    EXPECT_TRUE(d.cabecalhoExiste);
    EXPECT_EQ(d.idCabecalho, id);
    EXPECT_EQ(resumo(d.PlanoEntrega), QStringList{"000001 R 3 18/03"});
    EXPECT_EQ(d.endereco.Endereco, QStringLiteral("RUA NOVA"));
    EXPECT_EQ(d.codRota + d.nomeRota, QStringLiteral("00020NORTE"));
    EXPECT_EQ(d.nomeCliente, QStringLiteral("MARIA"));
    EXPECT_EQ(grava(d), id);
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM ENTREGAC")), QStringList{"1"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODPROD, TIPOENTREGA FROM ENTREGAI ORDER BY CODPROD")),
              (QStringList{"000001|R", "000002|D"}));
}

// A plan kept in memory is merged with the sale instead of read again; a quote whose kept plan no longer
// matches is rebuilt only when REMONTADEFINEENTREGA is "S".
TEST_F(DefineEntregaTest, PlanoEmMemoriaSincronizaOuRemonta)
{
    vende("000001", "CIMENTO", "8");
    TDefineEntrega d;
    d.PCarregaEntrega(*cx, dados, {}, {}, hoje);
    d.PlanoEntrega = {{QStringLiteral("000001"), {}, QStringLiteral("E"), Decimal(5), hoje, {}, {}, {}},
                      {QStringLiteral("000001"), {}, QStringLiteral("E"), Decimal(3), hoje, {}, {}, {}},
                      {QStringLiteral("000009"), {}, QStringLiteral("R"), Decimal(1), hoje, {}, {}, {}}};
    TDadosEntrega seis = dados;
    seis.Produtos = {};
    seis.Produtos.FAdiciona({QStringLiteral("000001"), QStringLiteral("CIMENTO"), Decimal(6)});
    d.PCarregaEntrega(*cx, seis, {}, {}, hoje);
    EXPECT_EQ(resumo(d.PlanoEntrega), (QStringList{"000001 E 3 15/03", "000001 E 3 15/03"}));

    for (const bool remonta : {false, true}) {
        SCOPED_TRACE(remonta ? "remonta" : "sincroniza");
        cx->executar(QStringLiteral("UPDATE PARAMENTREGA SET REMONTADEFINEENTREGA = :R"),
                     {{QStringLiteral("R"), remonta ? QStringLiteral("S") : QStringLiteral("N")}});
        TDadosEntrega orcamento = seis;
        orcamento.Tipo = QStringLiteral("99");
        orcamento.DataEntregaInicial = orcamento.DataEntrega;
        TDefineEntrega q;
        q.PlanoEntrega = {{QStringLiteral("000001"), {}, QStringLiteral("E"), Decimal(5), hoje, {}, {}, {}},
                          {QStringLiteral("000001"), {}, QStringLiteral("E"), Decimal(1), hoje, {}, {}, {}}};
        // Still matching: kept as it is.
        q.PCarregaEntrega(*cx, orcamento, {}, {}, hoje);
        EXPECT_FALSE(q.remonta);
        EXPECT_EQ(resumo(q.PlanoEntrega), (QStringList{"000001 E 5 15/03", "000001 E 1 15/03"}));
        orcamento.Produtos.FAdiciona({QStringLiteral("000001"), {}, Decimal(1)});
        q.PCarregaEntrega(*cx, orcamento, {}, {}, hoje);
        EXPECT_EQ(q.remonta, remonta);
        EXPECT_EQ(resumo(q.PlanoEntrega),
                  remonta ? QStringList{"000001 R 7 20/03"}
                          : (QStringList{"000001 E 5 15/03", "000001 E 1 15/03", "000001 R 1 20/03"}));
    }
}

// An order imported from a quote starts from the quote's plan and writes a header of its own.
TEST_F(DefineEntregaTest, PedidoImportadoDoOrcamentoGravaCabecalhoProprio)
{
    vende("000001", "CIMENTO", "2");
    TDadosEntrega orcamento = dados;
    orcamento.Documento = QStringLiteral("00000555");
    orcamento.Tipo = QStringLiteral("99");
    TDefineEntrega q;
    q.PCarregaEntrega(*cx, orcamento, {}, {}, hoje);
    q.PlanoEntrega.front().TipoEntrega = QStringLiteral("E");
    const auto idOrcamento = grava(q);

    dados.CodOrcamento = QStringLiteral("00000555");
    TDefineEntrega d;
    d.PCarregaEntrega(*cx, dados, QStringLiteral("00000555"), QStringLiteral("01"), hoje);
    EXPECT_FALSE(d.cabecalhoExiste);
    EXPECT_EQ(d.documento, QStringLiteral("00000123"));
    EXPECT_EQ(d.tipoDocumento, QStringLiteral("55"));
    EXPECT_EQ(resumo(d.PlanoEntrega), QStringList{"000001 E 2 20/03"});
    EXPECT_NE(grava(d), idOrcamento);
    EXPECT_EQ(
        linhas(QStringLiteral("SELECT C.DOCUMENTO, C.TIPO, I.TIPOENTREGA FROM ENTREGAC C JOIN ENTREGAI I "
                              "ON I.IDENTREGAC = C.IDENTREGAC ORDER BY C.IDENTREGAC")),
        (QStringList{"00000555|99|E", "00000123|55|E"}));
}

TEST(PlanoAlterado, CasosDoPlanoGuardado)
{
    const QDate d(2025, 3, 15);
    const auto l = [&](const char *cod, const char *qtd) {
        return LinhaPlano{QString::fromLatin1(cod),
                          {},
                          QStringLiteral("R"),
                          Decimal::doTexto(QString::fromLatin1(qtd)),
                          d,
                          {},
                          {},
                          {}};
    };
    struct Caso
    {
        const char *nome;
        std::vector<LinhaPlano> plano;
        const char *vendido;
        const char *tipo, *data, *dataInicial;
        bool alterado;
    } casos[] = {
        {"igual", {l("000001", "2"), l("000001", "1")}, "3", "55", "", "", false},
        {"igual até a terceira casa", {l("000001", "2.9996")}, "3", "55", "", "", false},
        {"quantidade diferente", {l("000001", "2")}, "3", "55", "", "", true},
        {"produto fora da venda", {l("000001", "3"), l("000002", "1")}, "3", "55", "", "", true},
        {"soma zero", {l("000001", "0")}, "0", "55", "", "", true},
        {"plano vazio de pedido", {}, "3", "55", "", "", false},
        {"orçamento com data mudada", {l("000001", "3")}, "3", "99", "20/03/2025", "18/03/2025", true},
        {"pedido com data mudada", {l("000001", "3")}, "3", "55", "20/03/2025", "18/03/2025", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TDefineEntrega e;
        e.PlanoEntrega = c.plano;
        TDadosEntrega dados;
        dados.Tipo = QString::fromLatin1(c.tipo);
        dados.DataEntrega = QString::fromLatin1(c.data);
        dados.DataEntregaInicial = QString::fromLatin1(c.dataInicial);
        dados.Produtos.FAdiciona(
            {QStringLiteral("000001"), {}, Decimal::doTexto(QString::fromLatin1(c.vendido))});
        EXPECT_EQ(e.FPlanoAlterado(dados), c.alterado);
    }
}

} // namespace
