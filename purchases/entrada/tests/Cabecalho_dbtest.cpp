#include "purchases/entrada/Cabecalho.h"

#include "purchases/entrada/MensagensCompras.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using compras::EntradaProdutos;
using shell::ModoTela;

namespace {

const QDate kHoje(2026, 3, 15);

QString msg(const char *s)
{
    return QString::fromUtf8(s);
}

// Branch 01 in SP; supplier 000012 from RJ with a valid CNPJ, 000013 deactivated, 000014 with a CNPJ that
// does not check, 000015 a consignment client-less person from SP; order 000042 open for branch 01,
// 000043 closed, 000044 with nothing for branch 01, 000045 fully delivered to branch 01.
class CabecalhoBanco : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.CodEmpresaAtual = S("01");
        sessao.DataMovAtual = S("15/03/2026");
        sessao.AnoBase = 50;
        exec(S(
            "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO) VALUES ('01', 'SP') MATCHING (CODEMPRESA)"));
        fornecedor("000012", "11222333000181", "J", "ISENTO", "RJ", "S", "1010101");
        fornecedor("000013", "11444777000161", "J", "ISENTO", "RJ", "N", "");
        fornecedor("000014", "11222333000182", "J", "ISENTO", "RJ", "S", "");
        fornecedor("000015", "52998224725", "F", "", "SP", "S", "");
        exec(S("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('030', '30 DIAS')"));
        exec(S("INSERT INTO MODELOSNF (MODELO, DESCRICAO) VALUES ('01', 'NOTA FISCAL')"));
        oc("000042", "01", "10", "0");
        oc("000043", "01", "10", "0");
        exec(S("UPDATE OCCABEC SET FECHADO = 'S' WHERE NUMEROOC = '000043'"));
        oc("000044", "02", "10", "0");
        oc("000045", "01", "10", "10");
        exec(S("UPDATE OCCABEC SET FECHADO = 'N' WHERE NUMEROOC = '000045'"));
    }
    void exec(const QString &sql, db::ListaParametros p = {}) { cx->executar(sql, std::move(p)); }
    void fornecedor(const char *cod, const char *doc, const char *pessoa, const char *ie, const char *uf,
                    const char *ativo, const char *conta)
    {
        exec(S("INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF, PESSOA_FJ, INSCEST, ESTADO, ATIVO, CONTACX) "
               "VALUES (:C, :N, :D, :P, :I, :U, :A, :X)"),
             {{S("C"), S(cod)},
              {S("N"), S("FORNECEDOR ") + S(cod)},
              {S("D"), S(doc)},
              {S("P"), S(pessoa)},
              {S("I"), S(ie)},
              {S("U"), S(uf)},
              {S("A"), S(ativo)},
              {S("X"), S(conta)}});
    }
    void oc(const char *numero, const char *empresa, const char *quant, const char *entregue)
    {
        exec(S("INSERT INTO OCCABEC (NUMEROOC, CODFORNEC, FECHADO) VALUES (:N, '000012', 'N')"),
             {{S("N"), S(numero)}});
        exec(S("INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, QUANTIDADE, QUANTENTREGUE) "
               "VALUES (:N, :E, '000123', '0000', :Q, :R)"),
             {{S("N"), S(numero)}, {S("E"), S(empresa)}, {S("Q"), D(quant)}, {S("R"), D(entregue)}});
    }
    void parametro(const char *tabela, const char *coluna, const char *valor)
    {
        const QString t = S(tabela);
        if (cx->consultar(S("SELECT COUNT(*) AS N FROM ") + t).primeira().texto(u"N") == QLatin1String("0"))
            exec(S("INSERT INTO ") + t + S(" (") + S(coluna) + S(") VALUES (:V)"), {{S("V"), S(valor)}});
        else
            exec(S("UPDATE ") + t + S(" SET ") + S(coluna) + S(" = :V"), {{S("V"), S(valor)}});
    }
    std::unique_ptr<EntradaProdutos> entrada(ModoTela modo = ModoTela::Inclusao)
    {
        compras::ParametrosEntradaProdutos p;
        compras::OperacaoEntrada op;
        op.colunas = {{S("CODOPER"), S("901")}, {S("GERALIVROS"), S("1")},  {S("GERAPAGAR"), S("N")},
                      {S("BAIXAORC"), S("S")},  {S("NOP"), S("2102/    ")}, {S("NOP2"), S("    /    ")}};
        compras::OperacaoEntrada dev = op;
        dev.colunas.insert(S("CODOPER"), S("903"));
        dev.colunas.insert(S("DEVCONSIG"), S("S"));
        p.operacoes = {op, dev};
        p.periodoFiscal = {true, QDate(2026, 3, 1), QDate(2026, 3, 31)};
        p.permitirDtEntDiferenteDtMov = true;
        auto e = std::make_unique<EntradaProdutos>(sessao, p, S("3"));
        e->PHabilitaOpcao();
        e->modoCab = modo;
        e->PCamposEnabled(compras::ParteCampos::Cabecalho);
        e->defineTexto(S("CodOper"), S("901"));
        e->defineTexto(S("CCFOP"), S("2102/    "));
        e->defineTexto(S("CCFOP2"), S("    /    "));
        return e;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
};

} // namespace

TEST_F(CabecalhoBanco, FornecedorPorCodigoOuDocumento)
{
    struct Caso
    {
        const char *digitado, *oper;
        const char *mensagem; // nullptr: accepted
        const char *codigo;   // the field afterwards
    };
    const Caso casos[] = {
        {"12", "901", nullptr, "000012"},
        {"11222333000181", "901", nullptr, "000012"},
        {"1234567", "901", compras::kMsgFornecedorNaoCadastradoPonto, "1234567"},
        {"99", "901", compras::kMsgFornecedorNaoCadastradoPonto, "000099"},
        {"13", "901", compras::kMsgFornecedorDesativado, "000013"},
        {"14", "901", compras::kMsgCnpjCpfInvalidoFornecedor, "000014"},
        {"15", "901", compras::kMsgCfopDentroEstado, "000015"},
        {"12", "903", compras::kMsgFornecedorSemCliente, "000012"},
    };
    for (const Caso &c : casos) {
        auto e = entrada();
        e->defineTexto(S("CodOper"), S(c.oper));
        e->defineTexto(S("CodFornec"), S(c.digitado));
        const shell::Recusa r = compras::CodFornecExit2(*cx, *e);
        EXPECT_EQ(r.texto, c.mensagem ? msg(c.mensagem) : QString()) << c.digitado;
        EXPECT_EQ(e->texto(S("CodFornec")), S(c.codigo)) << c.digitado;
        if (r.limpaCampo) {
            EXPECT_TRUE(e->texto(S("MostraFornec")).isEmpty()) << c.digitado << ": no name left behind";
        }
        if (r.recusada()) {
            EXPECT_EQ(r.campo, c.mensagem == compras::kMsgCfopDentroEstado ? S("CCFOP") : S("CodFornec"));
        }
    }
    auto e = entrada();
    e->defineTexto(S("CodFornec"), S("12"));
    ASSERT_TRUE(compras::CodFornecExit2(*cx, *e).aceita());
    EXPECT_EQ(e->texto(S("MostraFornec")), S("FORNECEDOR 000012"));
    EXPECT_EQ(e->texto(S("ContaCxa")), S("1010101"));
}

// An order keyed as 42 is looked up as 000042; the Alteração keeps an unconfirmed order's number, the
// Inclusão clears it.
TEST_F(CabecalhoBanco, NumeroDaOrdemDeCompra)
{
    struct Caso
    {
        const char *numero;
        const char *mensagem;
    };
    const Caso casos[] = {{"42", nullptr},
                          {"", nullptr},
                          {"77", compras::kMsgOcNaoCadastrada},
                          {"43", compras::kMsgOcFechada},
                          {"44", compras::kMsgOcSemProdutosEmpresa},
                          {"45", compras::kMsgOcFechadaEmpresa}};
    for (const Caso &c : casos) {
        auto e = entrada();
        e->campo(S("NumeroOc")).habilitado = true;
        e->defineTexto(S("NumeroNf"), S("123"));
        e->defineTexto(S("NumeroOc"), S(c.numero));
        const shell::Recusa r = compras::FValidaNumeroOC(*cx, *e);
        EXPECT_EQ(r.texto, c.mensagem ? msg(c.mensagem) : QString()) << c.numero;
        if (c.mensagem) {
            EXPECT_TRUE(r.limpaCampo);
            EXPECT_EQ(r.campo, S("NumeroOc"));
        }
    }
    auto e = entrada();
    e->campo(S("NumeroOc")).habilitado = true;
    e->defineTexto(S("NumeroNf"), S("123"));
    e->defineTexto(S("NumeroOc"), S("42"));
    ASSERT_TRUE(compras::FValidaNumeroOC(*cx, *e).aceita());
    EXPECT_EQ(e->texto(S("NumeroOc")), S("000042"));

    e->defineTexto(S("NumeroNf"), S(""));
    EXPECT_EQ(compras::FValidaNumeroOC(*cx, *e).texto, msg(compras::kMsgOcSemNumeroNf));

    e->defineTexto(S("NumeroNf"), S("123"));
    e->defineTexto(S("NumeroOc"), S(""));
    parametro("PARAFAT", "OBRIGATORIOOCENTPROD", "S");
    EXPECT_EQ(compras::FValidaNumeroOC(*cx, *e).texto, msg(compras::kMsgOcObrigatoria));
    parametro("PARAFAT", "OBRIGATORIOOCENTPROD", "N");

    parametro("PARACMP", "CONFERENCIAOC", "1");
    for (const ModoTela modo : {ModoTela::Alteracao, ModoTela::Inclusao}) {
        auto a = entrada(modo);
        a->campo(S("NumeroOc")).habilitado = true;
        a->defineTexto(S("NumeroNf"), S("123"));
        a->defineTexto(S("NumeroOc"), S("42"));
        const shell::Recusa r = compras::FValidaNumeroOC(*cx, *a);
        EXPECT_EQ(r.texto, msg(compras::kMsgOcNaoConferida));
        EXPECT_EQ(a->texto(S("NumeroOc")), modo == ModoTela::Alteracao ? S("000042") : QString());
    }
    exec(S("INSERT INTO CONFERENCIAOC (NUMEROOC, CODSTATUSCONF) VALUES ('000042', 2)"));
    auto conferida = entrada();
    conferida->campo(S("NumeroOc")).habilitado = true;
    conferida->defineTexto(S("NumeroNf"), S("123"));
    conferida->defineTexto(S("NumeroOc"), S("42"));
    EXPECT_TRUE(compras::FValidaNumeroOC(*cx, *conferida).aceita());
}

TEST_F(CabecalhoBanco, Transportadora)
{
    const auto transportadora = [this](const char *cod, const char *fornec, const char *uf, const char *doc,
                                       const char *pessoa, const char *ie) {
        exec(S("INSERT INTO TRANSPT (CODTRANSPT, NOME, CODEMFORNECE, ESTADO, CGCCPF, PESSOA_FJ, INSCEST) "
               "VALUES (:C, :N, :F, :U, :D, :P, :I)"),
             {{S("C"), S(cod)},
              {S("N"), S("TRANSP ") + S(cod)},
              {S("F"), S(fornec)},
              {S("U"), S(uf)},
              {S("D"), S(doc)},
              {S("P"), S(pessoa)},
              {S("I"), S(ie)}});
    };
    transportadora("0001", "000012", "SP", "11222333000181", "J", "ISENTO");
    transportadora("0002", "", "SP", "11222333000181", "J", "ISENTO");
    transportadora("0003", "000012", "", "52998224725", "F", "");
    transportadora("0004", "000012", "SP", "11222333000182", "J", "ISENTO");
    struct Caso
    {
        const char *codigo, *cifFob;
        const char *mensagem;
        bool aviso;
    };
    const Caso casos[] = {{"1", "F", nullptr, false},
                          {"2", "C", nullptr, false},
                          {"2", "F", compras::kMsgTransportadoraSemFornecedor, false},
                          {"3", "C", nullptr, true},
                          {"4", "C", compras::kMsgCnpjCpfInvalidoTransportadora, false},
                          {"9", "C", compras::kMsgTransportadoraNaoEncontrada, false},
                          {"", "C", nullptr, false}};
    for (const Caso &c : casos) {
        auto e = entrada();
        e->campo(S("CodTranspt")).habilitado = true;
        e->campo(S("PlacaVeiculo")).habilitado = false;
        e->defineTexto(S("CifFob"), S(c.cifFob));
        e->defineTexto(S("CodTranspt"), S(c.codigo));
        const shell::Recusa r = compras::CodTransptExit2(*cx, *e);
        EXPECT_EQ(r.texto, c.mensagem ? msg(c.mensagem) : QString()) << c.codigo << c.cifFob;
        EXPECT_EQ(r.avisos.size(), c.aviso ? 1u : 0u) << c.codigo;
        const bool aceitoComCodigo = !c.mensagem && *c.codigo;
        EXPECT_EQ(e->campo(S("PlacaVeiculo")).habilitado, aceitoComCodigo) << c.codigo;
        if (aceitoComCodigo) {
            EXPECT_EQ(e->texto(S("MostraTransportadora")), S("TRANSP 000") + S(c.codigo));
        }
    }
}

TEST_F(CabecalhoBanco, EmpresaTipoDeDocumentoECentroDeCusto)
{
    exec(S("INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('NF', 'NOTA FISCAL')"));
    exec(S("INSERT INTO CENTROCUSTO (CENTROCUSTO, DESCRICAO) VALUES ('0000123', 'OFICINA')"));
    exec(S("INSERT INTO CENTROCUSTO (CENTROCUSTO, DESCRICAO) VALUES ('ADM', 'ADMINISTRACAO')"));
    struct Caso
    {
        const char *campo, *digitado;
        const char *mensagem;
        const char *depois;
    };
    const Caso casos[] = {{"CodEmpresa", "1", nullptr, "01"},
                          {"CodEmpresa", "7", compras::kMsgEmpresaInvalida, "07"},
                          {"CodEmpresa", "", compras::kMsgEmpresaEmBranco, ""},
                          {"TipoDocto", "nf", nullptr, "NF"},
                          {"TipoDocto", "XX", compras::kMsgTipoDoctoNaoCadastrado, "XX"},
                          {"TipoDocto", "", nullptr, ""},
                          {"CentroCusto", "123", nullptr, "0000123"},
                          {"CentroCusto", "adm", nullptr, "ADM"},
                          {"CentroCusto", "124", compras::kMsgCentroCustoNaoCadastrado, "0000124"},
                          {"CentroCusto", "", nullptr, ""}};
    for (const Caso &c : casos) {
        auto e = entrada();
        e->campo(S(c.campo)).habilitado = true;
        e->defineTexto(S(c.campo), S(c.digitado));
        const QString campo = S(c.campo);
        const shell::Recusa r = campo == S("CodEmpresa")  ? compras::CodEmpresaExit2(*cx, *e)
                                : campo == S("TipoDocto") ? compras::TipoDoctoExit2(*cx, *e)
                                                          : compras::CentroCustoExit2(*cx, *e);
        EXPECT_EQ(r.texto, c.mensagem ? msg(c.mensagem) : QString()) << c.campo << " " << c.digitado;
        EXPECT_EQ(e->texto(campo), S(c.depois)) << c.campo << " " << c.digitado;
    }
    auto e = entrada();
    e->campo(S("CodEmpresa")).habilitado = false;
    e->defineTexto(S("CodEmpresa"), S(""));
    EXPECT_TRUE(compras::CodEmpresaExit2(*cx, *e).aceita());
    EXPECT_EQ(e->texto(S("CodEmpresa")), S("01")) << "disabled, it takes the current branch";

    parametro("PARAPAG", "INFCENTROCUSTO", "S");
    e->campo(S("CentroCusto")).habilitado = true;
    e->defineTexto(S("CentroCusto"), S(" "));
    EXPECT_EQ(compras::CentroCustoExit2(*cx, *e).texto, msg(compras::kMsgCentroCustoEmBranco));
}

TEST_F(CabecalhoBanco, PrazoEModelo)
{
    auto e = entrada();
    e->parcelas[0] = {S("15/04/2026"), D("10"), {}};
    e->defineTexto(S("CodPrazo"), S("30"));
    ASSERT_TRUE(compras::CodPrazoExit2(*cx, *e).aceita());
    EXPECT_EQ(e->texto(S("CodPrazo")), S("030"));
    EXPECT_TRUE(e->parcelas[0].vencimento.isEmpty()) << "the term replaces the plan";
    e->defineTexto(S("CodPrazo"), S("31"));
    EXPECT_EQ(compras::CodPrazoExit2(*cx, *e).texto, msg(compras::kMsgPrazoNaoEncontrado));

    // The model: padded, then looked up in its register.
    const struct
    {
        const char *digitado, *mensagem, *fica;
        bool limpa;
    } modelos[] = {
        {"1", "", "01", false},
        {" ", compras::kMsgModeloNFEmBranco, "", false},
        {"55", compras::kMsgModeloNFNaoCadastrado, "55", true},
        {"1B", compras::kMsgModeloNFNaoCadastrado, "1B", true},
    };
    for (const auto &m : modelos) {
        e->defineTexto(S("ModeloNF"), S(m.digitado));
        const shell::Recusa r = compras::ModeloNFExit2(*cx, *e);
        EXPECT_EQ(r.texto, *m.mensagem ? msg(m.mensagem) : QString()) << m.digitado;
        EXPECT_EQ(e->texto(S("ModeloNF")), S(m.fica)) << m.digitado;
        EXPECT_EQ(r.limpaCampo, m.limpa) << m.digitado;
    }
}

// The header check stops at the first failing check of its chain; a header that passes every check
// gets its history and a CIF freight type.
TEST_F(CabecalhoBanco, ValidaCabecalhoParaNoPrimeiroErro)
{
    const auto valida = [this](auto ajusta) {
        auto e = entrada();
        e->defineTexto(S("CodFornec"), S("12"));
        e->defineTexto(S("NumeroNf"), S("555"));
        e->defineTexto(S("Dt_Emissao"), S("10/03/2026"));
        e->defineTexto(S("Dt_Entrada"), S("12/03/2026"));
        e->defineTexto(S("TotalNf"), S("100,00"));
        e->defineTexto(S("ModeloNF"), S("1"));
        ajusta(*e);
        const shell::Recusa r = compras::FValidaCabecalho(*cx, *e, kHoje);
        return std::pair{r, std::move(e)};
    };
    auto [ok, e] = valida([](EntradaProdutos &) {});
    ASSERT_TRUE(ok.aceita()) << ok.texto.toStdString();
    EXPECT_EQ(e->texto(S("HistPagar")), S("REF. NF \"555\" EMITIDA EM 10/03/2026 - FORNECEDOR 000012"));
    EXPECT_EQ(e->texto(S("CifFob")), S("C"));
    EXPECT_EQ(e->texto(S("ModeloNF")), S("01"));

    struct Caso
    {
        const char *nome;
        std::function<void(EntradaProdutos &)> ajusta;
        QString mensagem, campo;
    };
    const Caso casos[] = {
        {"supplier blank", [](EntradaProdutos &x) { x.defineTexto(S("CodFornec"), S("")); },
         msg(compras::kMsgFornecedorEmBranco), S("CodFornec")},
        // The number is checked before the supplier, both wrong.
        {"number then supplier",
         [](EntradaProdutos &x) {
             x.defineTexto(S("NumeroNf"), S(""));
             x.defineTexto(S("CodFornec"), S("13"));
         },
         msg(compras::kMsgNumeroNfEmBranco), S("NumeroNf")},
        {"order before supplier",
         [](EntradaProdutos &x) {
             x.campo(S("NumeroOc")).habilitado = true;
             x.defineTexto(S("NumeroOc"), S("77"));
             x.defineTexto(S("CodFornec"), S("13"));
         },
         msg(compras::kMsgOcNaoCadastrada), S("NumeroOc")},
        {"supplier before dates",
         [](EntradaProdutos &x) {
             x.defineTexto(S("CodFornec"), S("13"));
             x.defineTexto(S("Dt_Entrada"), S("01/04/2026"));
         },
         msg(compras::kMsgFornecedorDesativado), S("CodFornec")},
        {"entry date before total",
         [](EntradaProdutos &x) {
             x.defineTexto(S("Dt_Entrada"), S("01/04/2026"));
             x.defineTexto(S("TotalNf"), S("0"));
         },
         msg(compras::kMsgEntradaForaPeriodoFiscal) + S("01/03/2026 a 31/03/2026"), S("Dt_Entrada")},
        {"total before model",
         [](EntradaProdutos &x) {
             x.defineTexto(S("TotalNf"), S("0"));
             x.defineTexto(S("ModeloNF"), S(""));
         },
         msg(compras::kMsgValorNotaZero), S("TotalNf")},
        {"model", [](EntradaProdutos &x) { x.defineTexto(S("ModeloNF"), S("")); },
         msg(compras::kMsgModeloNFEmBranco), S("ModeloNF")},
        {"model not registered", [](EntradaProdutos &x) { x.defineTexto(S("ModeloNF"), S("55")); },
         msg(compras::kMsgModeloNFNaoCadastrado), S("ModeloNF")},
    };
    for (const Caso &c : casos) {
        auto [r, x] = valida(c.ajusta);
        EXPECT_EQ(r.texto, c.mensagem) << c.nome;
        EXPECT_EQ(r.campo, c.campo) << c.nome;
        EXPECT_TRUE(x->texto(S("HistPagar")).isEmpty()) << c.nome << ": nothing built after a refusal";
    }
}
