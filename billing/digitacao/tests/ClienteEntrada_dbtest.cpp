#include "billing/digitacao/CabecalhoEntrada.h"
#include "billing/digitacao/ClienteEntrada.h"
#include "billing/digitacao/tests/support/BancoEntrada.h"
#include "billing/regras/CalculosPedido.h"

#include <functional>

using faturamento::SaidaCampo;

namespace {

// The client field left in a new order of operation 001 (CFOP 5102), the branch in MG like client
// 00000007, whose CPF is valid: only what each case changes speaks.
class ClienteEntrada : public teste::BancoEntrada
{
public:
    void SetUp() override
    {
        BancoEntrada::SetUp();
        sessao.UFFilialAtual = S("MG");
        doCliente("00000007", "CGCCPF", S("52998224725"));
        doCliente("00000007", "LIMITECREDITO", db::Valor(D("1000")));
    }
    faturamento::ResultadoCampo sai(SaidaCampo saida = SaidaCampo::Enter)
    {
        e = entrada();
        e->PEscolheOpcaoCab(shell::ModoTela::Inclusao);
        e->cab.operacao.texto = S("001");
        faturamento::CodOperExit2(*e, SaidaCampo::Enter);
        e->cab.cliente.habilitado = true;
        e->cab.cliente.texto = S("7");
        return faturamento::CodClienteExit2(*e, saida);
    }
    void titulo(const char *vencimento, const char *valor)
    {
        exec(S("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, VALORDOCTO, SITUACAO, "
               "DT_VENCIMENTO) "
               "VALUES "
               "('01', '00000007', 'DP', :N, :V, '1', :D)"),
             {{S("N"), QString::fromLatin1(vencimento)},
              {S("V"), D(valor)},
              {S("D"), QDate::fromString(QString::fromLatin1(vencimento), S("yyyy-MM-dd"))}});
    }
    std::unique_ptr<faturamento::DigitacaoPedido> e;
};

TEST_F(ClienteEntrada, ChecksOnTheClientField)
{
    const QString info = faturamento::FTextoInfCliente(D("1000"), D("300"), D("700"), D("300"));
    struct Caso
    {
        const char *nome;
        std::function<void(ClienteEntrada &)> prepara;
        SaidaCampo saida;
        const char *recusa; // "" accepted
        QStringList avisos;
    };
    const std::vector<Caso> casos = {
        {"all passes", {}, SaidaCampo::Enter, "", {}},
        {"credit notice always",
         [](ClienteEntrada &t) { t.parametro("PARATLM", "MOSTRAINFCLIENTE", db::Valor(2)); },
         SaidaCampo::Enter,
         "",
         {faturamento::FTextoInfCliente(D("1000"), D("0"), D("1000"), D("0"))}},
        {"credit notice only in debt, none owed",
         [](ClienteEntrada &t) {
             t.parametro("PARATLM", "MOSTRAINFCLIENTE", db::Valor(1));
             t.titulo("2026-03-20", "300");
         },
         SaidaCampo::Enter,
         "",
         {}},
        {"credit notice only in debt, overdue",
         [](ClienteEntrada &t) {
             t.parametro("PARATLM", "MOSTRAINFCLIENTE", db::Valor(1));
             t.titulo("2026-03-09", "300");
         },
         SaidaCampo::Enter,
         "",
         {info}},
        {"no notice when saving",
         [](ClienteEntrada &t) { t.parametro("PARATLM", "MOSTRAINFCLIENTE", db::Valor(2)); },
         SaidaCampo::Gravacao,
         "",
         {}},
        {"blocking an invalid CPF",
         [](ClienteEntrada &t) {
             t.doCliente("00000007", "CGCCPF", S("11111111111"));
             t.parametro("PARACAD", "BLOQCGCINVCLI", "S");
         },
         SaidaCampo::Enter,
         "CPF do cliente inválido.",
         {}},
        {"a foreign client without a check",
         [](ClienteEntrada &t) {
             t.doCliente("00000007", "CGCCPF", S("111"));
             t.doCliente("00000007", "ESTADO", S("EX"));
             t.parametro("PARACAD", "BLOQCGCINVCLI", "S");
             t.daOperacao("001", "NOP", S("7102"));
         },
         SaidaCampo::Enter,
         "",
         {}},
        {"company with a blank registration, blocking",
         [](ClienteEntrada &t) {
             t.doCliente("00000007", "PESSOA_FJ", S("J"));
             t.doCliente("00000007", "CGCCPF", S("11222333000181"));
             t.parametro("PARACAD", "BLOQIEINVCLI", "S");
         },
         SaidaCampo::Enter,
         "Cliente com inscrição estadual em branco.",
         {}},
        {"the second CFOP of another state only warns",
         [](ClienteEntrada &t) { t.daOperacao("001", "NOP2", S("6102/6403")); },
         SaidaCampo::Enter,
         "",
         {faturamento::kMsgNaturezaErrada}},
        {"the CFOP nature blocks with AVISARNOPERRO",
         [](ClienteEntrada &t) {
             t.daOperacao("001", "NOP", S("6102"));
             t.parametro("PARAFAT", "AVISARNOPERRO", "S");
         },
         SaidaCampo::Enter,
         "O campo natureza",
         {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        if (c.prepara)
            c.prepara(*this);
        const faturamento::ResultadoCampo r = sai(c.saida);
        EXPECT_EQ(r.recusada(), *c.recusa != 0) << r.texto.toStdString();
        if (*c.recusa) {
            EXPECT_TRUE(r.texto.startsWith(S(c.recusa))) << r.texto.toStdString();
        }
        if (r.recusada()) {
            EXPECT_EQ(r.campo, S("CodCliente"));
        }
        QStringList avisos;
        for (const shell::Aviso &a : r.avisos)
            avisos << a.texto;
        EXPECT_EQ(avisos, c.avisos);
    }
}

} // namespace

#include "shell/db/UnidadeTrabalho.h"
#include "tests/support/LinhasTexto.h"

namespace {

// A return (type "A") of counter order 00000010 takes its professional and commission, its own row
// written when missing and updated when there.
TEST_F(ClienteEntrada, ReturnTakesTheProfessionalOfTheReturnedSale)
{
    for (const bool temLinha : {false, true}) {
        SCOPED_TRACE(temLinha);
        SetUp();
        exec("INSERT INTO COMPPEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROF, COMISSAOPROF) "
             "VALUES "
             "('01', '55', '00000010', '00000007', '00001', 3)");
        if (temLinha)
            exec(
                "INSERT INTO COMPPEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES ('01', '51', "
                "'00000090', '00000007')");
        auto e = entrada();
        e->cab.pedido.texto = S("00000090");
        e->cab.cliente.texto = S("00000007");
        e->cab.tipoPedidoDevol.texto = S("55 - PDV Não Fiscal");
        e->cab.codPedidoDevol.texto = S("00000010");
        shell::PExecutaUnidade(*cx, [&] { faturamento::PCopiaProfissionalDevolucao(*e); });
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CODPEDIDO, CODPROF, COMISSAOPROF FROM COMPPEDIDOC WHERE "
                                            "TIPOPEDIDO = '51'")),
                  QStringList{S("00000090|00001|3.0000")});
    }
}

// On an NF-e branch the client field asks the issuer's register check for the branch and the client:
// its reasons refuse in one box; none accept; a check not installed refuses, never lets it pass.
TEST_F(ClienteEntrada, NFeRegistersOfTheClientField)
{
    const QString motivos =
        S(" - Endereço NF-e do cliente não informado.\r\n - CNAE da filial não informado.");
    struct Caso
    {
        const char *nome;
        bool nfe, instalada;
        QString resposta;
        QString recusa; // empty: accepted
    };
    const Caso casos[] = {
        {"no NF-e, no check", false, false, {}, {}},
        {"ready", true, true, {}, {}},
        {"reasons", true, true, motivos,
         S("Nota Fiscal Eletrônica não poderá ser emitida, motivo(s):\r\n") + motivos},
        {"check not installed",
         true,
         false,
         {},
         S("Nota Fiscal Eletrônica não poderá ser emitida, motivo(s):\r\n - A verificação dos cadastros da "
           "NF-e não está instalada.")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        if (c.nfe)
            exec("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, PORTALFISCAL, VERSAOPROCDISTXML) VALUES "
                 "('01', '2', 'S', '4.00')");
        e = entrada();
        ASSERT_EQ(e->parametros().usaNFe, c.nfe);
        QStringList perguntas;
        if (c.instalada)
            e->verificaCadastrosNFe = [&](db::Conexao &, const QString &filial, const QString &cliente) {
                perguntas << filial + u'|' + cliente;
                return c.resposta;
            };
        e->PEscolheOpcaoCab(shell::ModoTela::Inclusao);
        e->cab.operacao.texto = S("001");
        faturamento::CodOperExit2(*e, SaidaCampo::Enter);
        e->cab.cliente.habilitado = true;
        e->cab.cliente.texto = S("7");
        const faturamento::ResultadoCampo r = faturamento::CodClienteExit2(*e, SaidaCampo::Enter);
        EXPECT_EQ(r.texto, c.recusa);
        EXPECT_EQ(perguntas, c.instalada && c.nfe ? QStringList{S("01|00000007")} : QStringList{});
        if (!c.recusa.isEmpty()) {
            EXPECT_EQ(r.titulo, S("Operação Cancelada"));
            EXPECT_EQ(r.campo, S("CodCliente"));
        }
    }
}

// A change of an order whose client may not be changed still asks the registers once, at "&OK"; the
// reasons keep the order as it was.
TEST_F(ClienteEntrada, NFeRegistersAtTheSaveOfAFixedClient)
{
    exec("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, PORTALFISCAL, VERSAOPROCDISTXML) VALUES ('01', '2', "
         "'S', '4.00')");
    parametro("PARANF", "PERMITEALTERARCLIENTE", "N");
    pedido("00000040");
    e = entrada();
    int perguntas = 0;
    e->verificaCadastrosNFe = [&](db::Conexao &, const QString &, const QString &cliente) {
        ++perguntas;
        EXPECT_EQ(cliente, S("00000007"));
        return S(" - CNAE da filial não informado.");
    };
    e->PEscolheOpcaoCab(shell::ModoTela::Alteracao);
    e->cab.pedido.texto = S("40");
    ASSERT_TRUE(faturamento::CodPedidoExit2(*e, SaidaCampo::Enter).aceita());
    ASSERT_FALSE(e->cab.cliente.habilitado);
    e->cab.pedidoCliente.texto = S("X1");
    const auto g = faturamento::BtOkCabClick(*e, {});
    EXPECT_EQ(g.texto, S("Nota Fiscal Eletrônica não poderá ser emitida, motivo(s):\r\n - CNAE da filial não "
                         "informado."));
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COALESCE(PEDIDOCLIENTE, '-') FROM PEDIDOC")),
              QStringList{S("-")});
}

} // namespace
