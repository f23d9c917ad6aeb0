#include "billing/digitacao/CabecalhoEntrada.h"
#include "billing/digitacao/FaturaEntrada.h"
#include "billing/digitacao/KitsEntrada.h"
#include "billing/digitacao/tests/support/BancoEntrada.h"
#include "billing/regras/ProntidaoNFe.h"
#include "security/SenhaLiberacao.h"

#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/LinhasTexto.h"

#include <algorithm>
#include <functional>
#include <optional>

using faturamento::PassosFaturar;
using faturamento::ResultadoFaturar;

namespace {

// Order 00000050 of quote 00000300 with one taxed item, a cash period around the working date and the
// quote's reservation: everything "&Faturar" needs to hand it over.
class Faturar : public teste::BancoEntrada
{
protected:
    void SetUp() override
    {
        BancoEntrada::SetUp();
        exec("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-03-01', '2026-03-31')");
        pedido("00000050");
        teste::insereItemNF(*cx, chave("00000050"), S("000010"), D("1"), D("100"), D("0"));
        exec("UPDATE PEDIDOI SET CODTRIBUT = '000', CFOP = '5102'");
        exec("INSERT INTO ORCCABE (CODEMPRESA, CODORC) VALUES ('01', '00000300')");
        exec("UPDATE PEDIDOC SET CODORC = '00000300', CODEMPRESAORC = '01'");
        exec("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODVENDEDOR, CODCLIENTE, CODORC) VALUES "
             "('00000009', '01', '0001', '00000007', '00000300')");
        exec(
            "INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, QUANTIDADE) VALUES ('00000009', '000010', "
            "'0000', 1)");
    }

    // The entry showing the order, as its form does after a consultation.
    std::unique_ptr<faturamento::DigitacaoPedido> abre()
    {
        auto e = entrada();
        EXPECT_TRUE(e->FAbrePedidoC(S("00000050")));
        e->VoltaConsCab();
        return e;
    }
    QStringList reservas() { return teste::linhasTexto(*cx, S("SELECT CODRESERVA FROM RESERVASI")); }

public:
    // The order also sells kit 000500 (two of 000501 each), whose component has one in stock, under an
    // operation that moves stock and PARATLM.ACAONFSEMESTOQUE `acao`.
    void kitSemEstoque(const char *acao)
    {
        daOperacao("001", "ATUALEST", S("S"));
        parametro("PARATLM", "ACAONFSEMESTOQUE", acao);
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000500', 'KIT')");
        exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000501', 'CHAVE')");
        exec("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000500', '000501', 2)");
        exec("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUE) VALUES ('01', '000501', '0000', "
             "1)");
        teste::insereItemNF(*cx, chave("00000050"), S("000500"), D("1"), D("30"), D("0"));
        exec("UPDATE PEDIDOI SET CODTRIBUT = '000', CFOP = '5102'");
        faturamento::GravacaoKit g;
        g.codEmpresa = S("01");
        g.tipoPedido = S("51");
        g.codPedido = S("00000050");
        g.codKit = S("000500");
        g.quantidade = D("1");
        g.preco = faturamento::PrecoKit{S("01"), S("N"), 1};
        faturamento::PGravaComponentesKit(*cx, nullptr, g);
    }
    QStringList receituarios()
    {
        return teste::linhasTexto(*cx, S("SELECT CODPROD, NUMRECEITUARIO FROM PEDIDOIRECEITUARIO"));
    }
};

// Each case makes one step refuse; nothing after it runs and nothing is written.
TEST_F(Faturar, EachStepRefusesInTurn)
{
    using Banco = std::function<void(Faturar &)>;
    using Tela = std::function<void(faturamento::DigitacaoPedido &, PassosFaturar &)>;
    struct Caso
    {
        const char *nome;
        Banco banco; // before the entry opens the order
        Tela tela;
        const char *mensagem;
    };
    const auto lotes = [](Faturar &t) {
        t.parametro("PARAFAT", "CONTROLELOTE", "S");
        t.parametro("PARAFAT", "BAIXARLOTENAVENDA", "S");
    };
    const std::vector<Caso> casos = {
        {"returned counter order not invoiced",
         [](Faturar &t) {
             t.exec("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) VALUES "
                    "('01', "
                    "'55', '00000077', '00000007', 'N')");
         },
         [](faturamento::DigitacaoPedido &e, PassosFaturar &) { e.cab.codPedidoDevol.texto = S("00000077"); },
         "O pedido 00000077 não pode ser devolvido, pois o mesmo não está faturado."},
        {"no order",
         {},
         [](faturamento::DigitacaoPedido &e, PassosFaturar &) { e.cab.pedido.texto.clear(); },
         "Nenhum pedido foi selecionado!"},
        {"already invoiced",
         [](Faturar &t) { t.exec("UPDATE PEDIDOC SET FATURADO = 'S'"); },
         {},
         "Este pedido já está faturado!"},
        {"outside the cash period",
         [](Faturar &t) { t.exec("UPDATE PERICXA SET DATAFIM = '2026-03-09'"); },
         {},
         "O tipo de operação utilizado gera caixa e a data do movimento\restá fora do período de lançamento "
         "de "
         "caixa.\rNota não poderá ser faturada.\rVerifique o período de lançamentos no módulo Ostavan:\r"
         "(Movimento->Período de Lançamentos).\rPeríodo de lançamentos da filial: 01/03/2026 a 09/03/2026. "
         "Data do movimento: 10/03/2026."},
        {"a branch without a cash period",
         [](Faturar &t) { t.exec("DELETE FROM PERICXA"); },
         {},
         "O tipo de operação utilizado gera caixa e a data do movimento\restá fora do período de lançamento "
         "de caixa.\rNota não poderá ser faturada.\rVerifique o período de lançamentos no módulo Ostavan:\r"
         "(Movimento->Período de Lançamentos).\rA filial não tem período de lançamentos. Data do movimento: "
         "10/03/2026."},
        {"prescription left out",
         [](Faturar &t) {
             t.parametro("PARAFAT", "CONTROLERECEITUARIO", "S");
             t.exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000010', 'LENTE')");
             t.exec("INSERT INTO PRODUTODETALHE (CODPROD, CONTROLERECEITUARIO) VALUES ('000010', 'S')");
         },
         [](faturamento::DigitacaoPedido &, PassosFaturar &p) {
             p.receituarios = std::vector<pdv::ReceituarioItem>{}; // the dialog left
         },
         "Existem produtos que requerem receituário e o mesmo não foi informado.\rO pedido não poderá ser "
         "faturado!"},
        {"a serial item not reserved",
         [](Faturar &t) {
             t.parametro("PARAFAT", "CONTROLESERIE", "S");
             t.daOperacao("001", "ATUALEST", S("S"));
             t.exec(
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLESERIE) VALUES ('000010', 'CELULAR', 'S')");
         },
         {},
         "Faltam 1 reserva(s) de seriais, para o produto 000010 - CELULAR!"},
        {"a kit's component short of stock",
         [](Faturar &t) { t.kitSemEstoque("B"); },
         {},
         "O estoque do componente 000501 - CHAVE do KIT não é suficiente para compor todo o KIT. O KIT não "
         "poderá ser informado."},
        {"maximum discount",
         [](Faturar &t) {
             t.parametro("PARATLM", "PERCMAXDESCNF", db::Valor(D("10")));
             t.exec("UPDATE PEDIDOI SET DESCONTOVLR = 6");
         },
         [](faturamento::DigitacaoPedido &e, PassosFaturar &) { e.cab.descontoPerc.texto = S("5,00"); },
         "O percentual de desconto informado para o produto 000010\ré superior ao máximo permitido!"},
        {"tax code missing",
         [](Faturar &t) { t.exec("UPDATE PEDIDOI SET CODTRIBUT = NULL"); },
         {},
         "O(s) produto(s) 000010, está(ão) sem a informação do código tributário, altere para finalizar a "
         "venda."},
        {"no items",
         [](Faturar &t) { t.exec("DELETE FROM PEDIDOI"); },
         {},
         "Neste pedido não há nenhum item!"},
        {"negative total",
         {},
         [](faturamento::DigitacaoPedido &e, PassosFaturar &) { e.cab.valorTotal = D("-1"); },
         "Não é permitido Faturar um pedido com valor negativo.\rVocê terá que cancelar o pedido."},
        {"consignment with lots and no product searched",
         [&](Faturar &t) {
             lotes(t);
             t.daOperacao("001", "SAIDCONSIG", S("S"));
         },
         {},
         "Como se trata de uma Consignação e o sistema esta configurado para usar lotes, \ré necessário "
         "pesquisar "
         "os produtos para fazer a validação dos lotes!"},
        {"a lot-controlled item without its lots",
         [&](Faturar &t) {
             lotes(t);
             t.daOperacao("001", "ATUALEST", S("S"));
             t.exec(
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLELOTE) VALUES ('000010', 'VACINA', 'S')");
         },
         {},
         "O lote do produto 000010 não foi digitado!"},
        {"user may not invoice",
         [](Faturar &t) { t.parametro("PARATLM", "USUARIOSFATURANF", "/ANA/JOA/"); },
         {},
         "Este usuário não tem autorização para faturar NF's."},
        {"reservation release fails",
         {},
         [](faturamento::DigitacaoPedido &, PassosFaturar &p) {
             p.falhaTeste = [] { throw shell::ErroNegocio(S("disco cheio")); };
         },
         "Ocorreu o seguinte erro durante a exclusão da reserva :\rdisco cheio"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        if (c.banco)
            c.banco(*this);
        auto e = abre();
        // Prescriptions asked get a number: a refusal stores none of them.
        PassosFaturar p;
        p.receituarios = std::vector<pdv::ReceituarioItem>{{S("000010"), S("0000"), S("R1")}};
        if (c.tela)
            c.tela(*e, p);
        const ResultadoFaturar r = faturamento::BtFatCabClick(*e, p);
        EXPECT_FALSE(r.abreFaturamento);
        EXPECT_EQ(r.texto, S(c.mensagem));
        EXPECT_EQ(reservas(), QStringList{S("00000009")});
        EXPECT_TRUE(receituarios().isEmpty());
    }
}

TEST_F(Faturar, HandsOverReleasingTheQuoteReservationWithThePrescriptions)
{
    parametro("PARAFAT", "CONTROLERECEITUARIO", "S");
    exec("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000010', 'LENTE')");
    exec("INSERT INTO PRODUTODETALHE (CODPROD, CONTROLERECEITUARIO) VALUES ('000010', 'S')");
    exec("INSERT INTO PEDIDOIRECEITUARIO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
         "NUMRECEITUARIO) "
         "VALUES ('01', '51', '00000050', '000010', '0000', 'ANTIGO')");
    parametro("PARATLM", "USUARIOSFATURANF", "/JOAO/");
    auto e = abre();
    // The first run stops with the list to number, the stored number in it, and writes nothing.
    PassosFaturar p;
    ResultadoFaturar r = faturamento::BtFatCabClick(*e, p);
    EXPECT_FALSE(r.abreFaturamento);
    ASSERT_TRUE(r.pedeReceituarios);
    ASSERT_EQ(r.pedeReceituarios->size(), 1u);
    EXPECT_EQ((*r.pedeReceituarios)[0].numReceituario, S("ANTIGO"));
    EXPECT_EQ((*r.pedeReceituarios)[0].descricao, S("LENTE"));
    EXPECT_EQ(reservas(), QStringList{S("00000009")});
    EXPECT_EQ(receituarios(), QStringList{S("000010|ANTIGO")});
    // A list that leaves the product without its number is refused.
    std::vector<pdv::ReceituarioItem> lista = *r.pedeReceituarios;
    lista[0].numReceituario = S(" ");
    p.receituarios = lista;
    r = faturamento::BtFatCabClick(*e, p);
    EXPECT_FALSE(r.abreFaturamento);
    EXPECT_EQ(r.texto, faturamento::kMsgReceituarioFaltando);
    EXPECT_EQ(receituarios(), QStringList{S("000010|ANTIGO")});
    lista[0].numReceituario = S("NOVO");
    p.receituarios = lista;
    r = faturamento::BtFatCabClick(*e, p);
    EXPECT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_TRUE(r.abreFaturamento);
    EXPECT_TRUE(reservas().isEmpty());
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM RESERVASC")), QStringList{S("0")});
    EXPECT_EQ(receituarios(), QStringList{S("000010|NOVO")});
}

TEST_F(Faturar, ChecksThatPass)
{
    struct Caso
    {
        const char *nome;
        std::function<void(Faturar &)> banco;
        std::function<void(faturamento::DigitacaoPedido &)> tela;
    };
    const auto semItens = [](Faturar &t) { t.exec("DELETE FROM PEDIDOI"); };
    const auto tipo = [](const char *t) {
        return [t](faturamento::DigitacaoPedido &e) {
            e.TipoOperacaoAtual = S(t);
            e.cab.valorTotal = D("-5");
        };
    };
    const std::vector<Caso> casos = {
        {"empty returned-order field",
         {},
         [](faturamento::DigitacaoPedido &e) { e.cab.codPedidoDevol.texto.clear(); }},
        {"an operation that moves no cash needs no period",
         [](Faturar &t) {
             t.exec("DELETE FROM PERICXA");
             t.daOperacao("001", "INTCXA", S("1"));
         },
         {}},
        {"complement note without items", semItens, tipo("C")},
        {"compl. of entry without items", semItens, tipo("D")},
        {"own-document entry without items", semItens, tipo("A")},
        {"NFEAJUSTE 3 without items",
         [&](Faturar &t) {
             semItens(t);
             t.daOperacao("001", "NFEAJUSTE", S("3"));
         },
         {}},
        {"PERCMAXDESCNF 0 leaves the discount alone",
         [](Faturar &t) {
             t.parametro("PARATLM", "PERCMAXDESCNF", db::Valor(D("0")));
             t.exec("UPDATE PEDIDOI SET DESCONTOVLR = 60");
         },
         [](faturamento::DigitacaoPedido &e) { e.cab.descontoPerc.texto = S("30,00"); }},
        {"the header discount of the source quote",
         [](Faturar &t) {
             t.parametro("PARATLM", "PERCMAXDESCNF", db::Valor(D("1")));
             t.exec("UPDATE ORCCABE SET DESCONTOPERC = 30, DESCONTOVALOR = 0");
             t.exec("UPDATE PEDIDOC SET DESCONTOPERC = 30, DESCONTOVLR = 0");
         },
         {}},
        {"JOAO among the users",
         [](Faturar &t) { t.parametro("PARATLM", "USUARIOSFATURANF", "/ANA/JOAO/"); },
         {}},
        {"a sale return takes no kit's stock",
         [](Faturar &t) {
             t.kitSemEstoque("B");
             t.daOperacao("001", "DEVVENDA", S("S"));
         },
         {}},
        {"an operation that moves no stock takes no kit's stock",
         [](Faturar &t) {
             t.kitSemEstoque("B");
             t.daOperacao("001", "ATUALEST", S("N"));
         },
         {}},
        {"ACAONFSEMESTOQUE I looks at no kit", [](Faturar &t) { t.kitSemEstoque("I"); }, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        if (c.banco)
            c.banco(*this);
        auto e = abre();
        if (c.tela)
            c.tela(*e);
        const ResultadoFaturar r = faturamento::BtFatCabClick(*e, {});
        EXPECT_TRUE(r.abreFaturamento) << r.texto.toStdString();
    }
}

// A kit short of stock under "A" is announced and handed over; under "S" the hand-off refuses with the
// shortage's text until it runs with the release password, and without it nothing is written.
TEST_F(Faturar, AShortKitIsAnnouncedOrReleased)
{
    const QString falta =
        S("O estoque do componente 000501 - CHAVE do KIT não é suficiente para compor todo o KIT. ");
    struct Caso
    {
        const char *acao;
        const char *senha; // typed at the prompt; null: not asked yet
        bool entrega, pedeLiberacao;
    };
    const Caso casos[] = {
        {"A", nullptr, true, false},
        {"S", "LIB1", true, false},
        {"S", "ERRADA", false, true},
        {"S", nullptr, false, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.acao) + " " + (c.senha ? c.senha : "-"));
        SetUp();
        kitSemEstoque(c.acao);
        seguranca::PDefineSenhaLiberacao(*cx, S("LIB1"));
        auto e = abre();
        PassosFaturar p;
        if (c.senha)
            p.senhaLiberacao = QString::fromLatin1(c.senha);
        const ResultadoFaturar r = faturamento::BtFatCabClick(*e, p);
        EXPECT_EQ(r.abreFaturamento, c.entrega);
        EXPECT_EQ(r.pedeLiberacao, c.pedeLiberacao);
        EXPECT_TRUE(r.campo.isEmpty());
        EXPECT_EQ(reservas().isEmpty(), c.entrega);
        if (c.pedeLiberacao) {
            EXPECT_EQ(r.texto, falta + S("Informe a senha para que o KIT possa ser utilizado."));
        }
        if (QString::fromLatin1(c.acao) == S("A")) {
            ASSERT_EQ(r.avisos.size(), 1u);
            EXPECT_EQ(r.avisos[0].texto, falta);
        }
    }
}

// On an NF-e branch of the simple regime the hand-off writes 041 over the items' codes, keeping their
// origin (030 and 060 stay), with its notice; an adjustment operation ("1") keeps them; a failure on one
// item leaves every item as it was and hands nothing over.
TEST_F(Faturar, SimplesNacionalAjustaOsCodigosNaEntrega)
{
    const struct
    {
        const char *nfeAjuste;
        bool falha;
        const char *codigos, *mensagem;
    } casos[] = {
        {"", false, "000010|141|0.0000|0.0000;000011|060|18.0000|100.0000", ""},
        {"1", false, "000010|100|18.0000|100.0000;000011|060|18.0000|100.0000", ""},
        {"", true, "000010|100|18.0000|100.0000;000011|060|18.0000|100.0000",
         "Ocorreu o seguinte erro durante a alteração dos códigos tributários:\r"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.nfeAjuste) + (c.falha ? " falha" : ""));
        SetUp();
        exec("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, PORTALFISCAL, VERSAOPROCDISTXML, CODREGTRIBUT) "
             "VALUES "
             "('01', '2', 'S', '4.00', '1')");
        daOperacao("001", "NFEAJUSTE", S(c.nfeAjuste));
        teste::insereItemNF(*cx, chave("00000050"), S("000011"), D("1"), D("10"), D("0"));
        exec("UPDATE PEDIDOI SET CODTRIBUT = '100', CODCSOSN = '102', ALIQICM = 18, BASEICM = 100 WHERE "
             "CODPROD = '000010'");
        exec("UPDATE PEDIDOI SET CODTRIBUT = '060', CODCSOSN = '500', CFOP = '5405', ALIQICM = 18, BASEICM = "
             "100 WHERE CODPROD = '000011'");
        if (c.falha)
            cx->executarDireto(S("CREATE TRIGGER PEDIDOI_FALHA FOR PEDIDOI BEFORE UPDATE AS BEGIN IF "
                                 "(NEW.CODPROD = '000010') THEN NEW.ALIQICM = 1 / 0; END"));
        auto e = abre();
        const ResultadoFaturar r = faturamento::BtFatCabClick(*e, {});
        EXPECT_EQ(r.abreFaturamento, !c.falha) << r.texto.toStdString();
        EXPECT_EQ(r.texto.left(S(c.mensagem).size()), S(c.mensagem)) << r.texto.toStdString();
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPROD, CODTRIBUT, ALIQICM, BASEICM FROM PEDIDOI ORDER "
                                            "BY CODPROD"))
                      .join(u';'),
                  S(c.codigos));
        const bool avisou = std::any_of(r.avisos.begin(), r.avisos.end(), [](const shell::Aviso &a) {
            return a.texto == faturamento::kMsgAjusteSimplesNacional;
        });
        EXPECT_EQ(avisou, !*c.nfeAjuste); // told before the writing, failed or not
        if (c.falha)
            cx->executarDireto(S("DROP TRIGGER PEDIDOI_FALHA"));
    }
}

TEST_F(Faturar, OrderWithoutQuoteDeletesNoReservation)
{
    exec("UPDATE PEDIDOC SET CODORC = NULL");
    exec("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODVENDEDOR, CODCLIENTE, CODORC) VALUES "
         "('00000010', '01', '0001', '00000007', NULL)");
    auto e = abre();
    EXPECT_TRUE(faturamento::BtFatCabClick(*e, {}).abreFaturamento);
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODRESERVA FROM RESERVASC ORDER BY 1")),
              (QStringList{S("00000009"), S("00000010")}));
}

TEST_F(Faturar, AnItemBeingEditedIsCancelledFirst)
{
    auto e = abre();
    e->opcaoItem = shell::ModoTela::Alteracao;
    e->cab.pedido.texto.clear();
    QStringList passos;
    PassosFaturar p;
    p.cancelaItem = [&] { passos << S("cancela"); };
    p.voltaConsItem = [&] { passos << S("volta"); };
    EXPECT_EQ(faturamento::BtFatCabClick(*e, p).texto, S("Nenhum pedido foi selecionado!"));
    EXPECT_EQ(passos, QStringList{S("cancela")});
}

} // namespace
