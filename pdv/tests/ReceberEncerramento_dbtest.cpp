#include "pdv/encerramento/ReceberEncerramento.h"

#include "pdv/NumeracaoPedido.h"
#include "pdv/encerramento/PassosEncerramento.h"
#include "pdv/tests/support/BaseEncerramento.h"
#include "pdv/tests/support/ChaveProvisoria.h"
#include "security/HashSenha.h"
#include "security/SenhaLiberacao.h"
#include "tests/support/Respondendo.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace pdv;

namespace {

// The closing service's database (BaseEncerramento) with term 030 (one instalment in 30 days) and
// 003 (three monthly); client 00000007 with a credit limit of 100.00; document type "PD".
class ReceberEncerramentoTest : public teste::BaseEncerramento
{
protected:
    void SetUp() override
    {
        BaseEncerramento::SetUp();
        exec("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('030', '30 DIAS', 0, "
             "30)");
        exec(
            "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, NUMPARCELAS, PRAZO1) VALUES ('003', '3 VEZES', 3, 0)");
        exec("DELETE FROM PARAREC");
        exec("INSERT INTO PARAREC (OPENTDOCREC) VALUES ('050')");
        doCliente("00000007", "LIMITECREDITO", D("100"));
        parametro("PARAFAT", "TPDOCPDVN", "PD");
    }

    // 60.00 on the tab's receivables, by `prazo` or by the free instalments of the state.
    ResultadoFechamento fecha(const char *oper, const char *prazo, EstadoEncerramento &e)
    {
        e.TotalGeral = e.TotalVenda = e.ValorPago = e.TotalReceber = D("60");
        e.ReceberInformado = true;
        ServicoEncerramento s(*cx, sessao);
        CondicaoReceberTab tab;
        tab.tipoDocto = S("PD");
        tab.codCliente = S("00000007");
        tab.codPrazo = QString::fromLatin1(prazo);
        tab.dataReceber = QDate(2026, 3, 10);
        PRegistraReceber(
            s, sessao, e, [tab] { return tab; }, [] { return false; });
        PagamentoEncerramento pg;
        pg.totalGeral = pg.totalVenda = pg.valorPago = pg.totalReceber = D("60");
        pg.receberInformado = true;
        pg.codCliente = S("00000007");
        pg.codPrazo = QString::fromLatin1(prazo);
        PedidoAEncerrar p = pedido(oper);
        return s.encerra(pg, p, {});
    }

    static ParcelaEncerramento parcela(const char *data, const char *valor)
    {
        ParcelaEncerramento p;
        p.Vencimento = QString::fromLatin1(data);
        p.Valor = D(valor);
        return p;
    }
};

// The titles of the closing match its instalments: a term's and free ones. With the audit on, the
// titles' audit rows name them by the order's number too.
TEST_F(ReceberEncerramentoTest, ReceberDoEncerramento)
{
    parametro("PARACAD", "USARLOG", "S");
    struct Caso
    {
        const char *prazo;
        std::vector<ParcelaEncerramento> parcelas;
        QStringList titulos;
    };
    const Caso casos[] = {
        {"030", {}, {S("09/04/2026|60.0000")}},
        {"003", {}, {S("09/04/2026|20.0000"), S("09/05/2026|20.0000"), S("08/06/2026|20.0000")}},
        {"",
         {parcela("15/04/2026", "25"), parcela("15/05/2026", "35")},
         {S("15/04/2026|25.0000"), S("15/05/2026|35.0000")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.prazo);
        EstadoEncerramento e;
        for (const auto &p : c.parcelas)
            e.ArrayParcelas.adiciona(p);
        const QString provisoria = teste::chaveProvisoriaSeguinte(*cx);
        const ResultadoFechamento r = fecha("003", c.prazo, e);
        ASSERT_TRUE(r.gravado) << r.texto.toStdString();
        // Numbered at its end: no title or movement keeps the key it was written under.
        EXPECT_EQ(teste::colunasCom(*cx, provisoria), QStringList{});
        EXPECT_EQ(linhas("SELECT DT_VENCIMENTO, VALORDOCTO FROM DOCUREC ORDER BY DT_VENCIMENTO"), c.titulos);
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM MOVIREC").value(0).toInt(), c.titulos.size());
        EXPECT_EQ(linhas("SELECT DISTINCT NUMDOCORIG FROM DOCUREC"), QStringList{S("55") + r.numero});
        EXPECT_EQ(
            linhas("SELECT COUNT(*) FROM MOVLOG M JOIN DOCUREC D ON M.NOMETAB = 'DOCUREC' AND M.CHAVE = "
                   "D.CODEMPRESA || D.CODCLIENTE || D.TIPODOCTO || D.CODDOCTO")
                .value(0)
                .toInt(),
            c.titulos.size());
        EXPECT_EQ(
            linhas("SELECT COUNT(*) FROM MOVLOG M JOIN MOVIREC R ON M.NOMETAB = 'MOVIREC' AND M.CHAVE = "
                   "R.CODEMPRESA || R.TIPODOCTO || R.CODDOCTO || R.CODCLIENTE || R.TIPOMOV || '1'")
                .value(0)
                .toInt(),
            c.titulos.size());
        for (const char *t : {"MOVLOG", "PARCPEDC", "MOVIREC", "DOCUREC", "MOVIMEN", "ENCEFAT", "MVGERAL",
                              "PEDIDOI", "PEDIDOC", "LOGPEDIDOENTREGA"})
            exec((std::string("DELETE FROM ") + t).c_str());
    }
}

// The form's closing with every step registered: the maximum sale value weighs what is left owed
// (receivables and post-dated cheques), not the cash part, so 60,00 on receivables over a 50,00
// limit asks for the release and No writes nothing, while 30,00 in cash and 30,00 on receivables
// pass; the order then keeps PARAFAT.TPDOCPDVN as its document type, not the tab's.
TEST_F(ReceberEncerramentoTest, PassosDoFormularioLimiteETipoDeDocumento)
{
    parametro("PARAFAT", "VLRMAXIMOPDV", "50");
    struct Caso
    {
        const char *nome, *receber, *dinheiro;
        bool pergunta;
    };
    const Caso casos[] = {
        {"tudo a receber", "60", "0", true},
        {"metade a vista", "30", "30", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EstadoEncerramento e;
        e.TotalGeral = e.TotalVenda = e.ValorPago = D("60");
        e.TotalReceber = D(c.receber);
        e.TotalDinheiro = D(c.dinheiro);
        e.ReceberInformado = true;
        CamposEncerramento campos;
        campos.codCliente = S("00000007");
        campos.codPrazo = S("030");
        campos.tipoDocto = S("DM");
        DadosEncerramento dados;
        PedidoAEncerrar p = pedido("003");
        dados.pedido = p.pedido;
        QStringList perguntas;
        RespostasEncerramento r;
        r.liberacao = [](const QString &) { return false; };
        ServicoEncerramento s(*cx, sessao);
        montaPassosEncerramento(s, *cx, sessao, e, campos, dados, r, {});
        const ResultadoFechamento f = teste::respondendo(
            r.respostas,
            [&](const QString &q) {
                perguntas << q;
                return false;
            },
            [&] { return s.encerra(e, campos, p, r); });
        if (c.pergunta) {
            EXPECT_EQ(perguntas, QStringList{S("O valor desta venda ultrapassou o limite máximo de 50,00.\r"
                                               "Deseja informar a Senha de Liberação?")});
            EXPECT_FALSE(f.gravado);
            EXPECT_EQ(linhas("SELECT COUNT(*) FROM PEDIDOC"), QStringList{S("0")});
        } else {
            EXPECT_TRUE(perguntas.isEmpty()) << perguntas.join(u'|').toStdString();
            ASSERT_TRUE(f.gravado) << f.texto.toStdString();
            EXPECT_EQ(linhas("SELECT TIPODOCTO FROM PEDIDOC"), QStringList{S("PD")});
            EXPECT_EQ(linhas("SELECT DISTINCT TIPODOCTO FROM DOCUREC"), QStringList{S("PD")});
        }
    }
}

// An operation without receivables keeps the instalments on the order's PARCPEDC row only.
TEST_F(ReceberEncerramentoTest, ParcelasDoPedidoSemReceber)
{
    EstadoEncerramento e;
    e.ArrayParcelas.adiciona(parcela("15/04/2026", "25"));
    e.ArrayParcelas.adiciona(parcela("15/05/2026", "35"));
    const ResultadoFechamento r = fecha("001", "", e);
    ASSERT_TRUE(r.gravado) << r.texto.toStdString();
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM DOCUREC"), QStringList{S("0")});
    EXPECT_EQ(
        linhas("SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VENCPARC01, VLRPARC01, VENCPARC02, VLRPARC02, "
               "VENCPARC03 FROM PARCPEDC"),
        QStringList{S("01|55|00000001|15/04/2026|25.0000|15/05/2026|35.0000|")});
}

// The minimum instalment: one below it refuses the closing before anything is written, unless it is due
// on the issue date under LiquidarDocAVistaRec "2".
TEST_F(ReceberEncerramentoTest, ValorMinimoParcela)
{
    paramPdv("VALORMINIMOPARCELA", "30");
    struct Caso
    {
        const char *liquidar;
        bool gravado;
    } casos[] = {{"S", false}, {"2", true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.liquidar);
        parametro("PARACAD", "LIQUIDARDOCAVISTAREC", c.liquidar);
        EstadoEncerramento e;
        e.ArrayParcelas.adiciona(parcela("10/03/2026", "10"));
        e.ArrayParcelas.adiciona(parcela("10/04/2026", "50"));
        const ResultadoFechamento r = fecha("003", "", e);
        EXPECT_EQ(r.gravado, c.gravado) << r.texto.toStdString();
        if (!c.gravado) {
            EXPECT_EQ(r.texto,
                      S("O sistema está configurado para não aceitar parcelas com valor inferior a "
                        "30,00.\rParcela encontrada com valor inferior:\r- Vencimento : 10/03/2026;\r- "
                        "Valor : 10,00;"));
            EXPECT_EQ(linhas("SELECT COUNT(*) FROM PEDIDOC"), QStringList{S("0")});
        }
    }
}

// The credit limit of 100.00 with 70.00 open: a receivable of 60.00 asks for the release ("S") or is
// refused ("P"); a typed release password passes silently, a wrong one is refused. The caller's open
// transaction stays open.
TEST_F(ReceberEncerramentoTest, LimiteDeCredito)
{
    seguranca::iteracoesHashSenha() = 1000;
    seguranca::PDefineSenhaLiberacao(*cx, S("LIB123"));
    exec(
        "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, VALORDOCTO, SITUACAO, "
        "DT_EMISSAO, DT_VENCIMENTO) VALUES ('01', '00000007', 'PD', 'X1', 'X1', 70, '1', '2026-03-01', "
        "'2026-04-01')");
    struct Caso
    {
        const char *modo, *senha, *valor;
        bool aceita, mostraLiberacao, cancela;
        const char *texto;
    } casos[] = {
        {"S", "", "60", false, true, false, "limite"},
        {"S", "LIB123", "60", true, false, false, ""},
        {"S", "ERRADA", "60", false, false, false, "Senha inválida!"},
        {"P", "", "60", false, false, true, "limite"},
        {"P", "", "30", true, false, false, ""},
        {"N", "", "60", true, false, false, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.modo) + c.senha + c.valor);
        EstadoEncerramento e;
        LiberacoesFechamento lib;
        DadosLimiteReceber d;
        d.codEmpresa = S("01");
        d.codCliente = S("00000007");
        d.nomeCliente = S("ANA");
        d.codPrazo = S("030");
        d.valorRec = D(c.valor);
        d.dias = 30;
        d.senhaRec = QString::fromLatin1(c.senha);
        d.dataMovimento = QDate(2026, 3, 10);
        cx->iniciarTransacao();
        const ChecagemLimite r = FChecaLimiteReceber(*cx, lib, e, {QString::fromLatin1(c.modo), {}}, d);
        EXPECT_TRUE(cx->emTransacao());
        cx->desfazerTransacao();
        EXPECT_EQ(r.aceita(), c.aceita) << r.texto.toStdString();
        EXPECT_EQ(r.mostraLiberacao, c.mostraLiberacao);
        EXPECT_EQ(r.cancela, c.cancela);
        if (std::string(c.texto) == "limite") {
            EXPECT_TRUE(r.texto.contains(S("Seu limite disponível é de R$ 30,00.")));
        } else if (*c.texto) {
            EXPECT_EQ(r.texto, S(c.texto));
        }
    }
    // The supervisor released it: the limit is no longer checked.
    LiberacoesFechamento lib;
    PLiberaPorSupervisor(lib);
    DadosLimiteReceber d;
    d.codEmpresa = S("01");
    d.codCliente = S("00000007");
    d.valorRec = D("60");
    d.dias = 30;
    EXPECT_TRUE(FChecaLimiteReceber(*cx, lib, EstadoEncerramento{}, {S("S"), {}}, d).aceita());
}

// The term field: unknown, cash-only sale type, terms of the sale type, the client's whole codes.
TEST_F(ReceberEncerramentoTest, PrazoDaAba)
{
    tipoVenda("0001", 1, "S");
    tipoVenda("0002", 1, "N");
    exec("INSERT INTO PRAZOSTIPOVENDA (CODTVENDA, CODPRAZO) VALUES ('0002', '003')");
    exec("UPDATE CONDPAG SET PRAZO8 = 30 WHERE CODPRAZO = '000'");
    struct Caso
    {
        const char *prazo, *tipo, *liberados, *texto;
    } casos[] = {
        {"9", "", "", "Codigo do prazo não cadastrado."},
        {"30", "0001", "", "O tipo de venda usado só permite vendas à vista."},
        {"0", "0001", "", "O tipo de venda usado só permite vendas à vista."},
        {"30", "0002", "", "O tipo de venda usado não permite este prazo de pagamento."},
        {"3", "0002", "", ""},
        {"3", "", "1003", "O Prazo informado não consta no cadastro deste cliente."},
        {"3", "", "030;003", ""},
    };
    // Only Prazo8: no days for the credit check, and yet not a cash term.
    const PrazoReceber so8 = FLePrazoReceber(*cx, S("0"));
    EXPECT_EQ(FDiasPrazoReceber(so8), 0);
    EXPECT_FALSE(FPrazoAVista(so8));
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.prazo) + "/" + c.tipo + "/" + c.liberados);
        ContextoReceber ctx;
        ctx.tipoVendaVisivel = true;
        ctx.codTVenda = QString::fromLatin1(c.tipo);
        ctx.prazoPgtoLiberado = QString::fromLatin1(c.liberados);
        QString cod = QString::fromLatin1(c.prazo);
        const SaidaPrazoReceber s = FConferePrazoReceber(*cx, cod, ctx);
        EXPECT_EQ(s.texto, S(c.texto));
        EXPECT_EQ(cod.size(), 3);
    }
}

} // namespace

// Each kind of receivable goes to its own client: an agreement's (by its own due day, or by its term's
// dates) and the finance company's (one title after its compensation days, its document type and
// branch); every kind answers the order as the titles' origin.
TEST_F(ReceberEncerramentoTest, TiposDeReceber)
{
    exec("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000009', 'CONVENIO A')");
    exec("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000008', 'FINANCEIRA X')");
    exec("INSERT INTO CARTCON (CODIGO, NOME, CODCLIENTE, CODPRAZO, CONTACXA, DIASCOMPENSACAO) VALUES "
         "('0001', 'CONVENIO A', '00000009', '', '1003', 15)");
    exec("INSERT INTO CARTCON (CODIGO, NOME, CODCLIENTE, CODPRAZO, CONTACXA, DIASCOMPENSACAO) VALUES "
         "('0002', 'CARTAO B', '00000009', '003', '1003', 0)");
    exec("INSERT INTO FINANCEIRA (CODFINANCEIRA, CODCLIENTE, CODPRAZO, GERAREC, CODEMPRESAREC, "
         "DIASCOMPENSACAO) VALUES ('01', '00000008', '003', 'S', '02', 30)");
    exec("INSERT INTO PLANOSFINANC (CODFINANCEIRA, CODFORMAPGTO, CODPLANO, TAXARETENCAO, NUMPARC, ENTRADA) "
         "VALUES ('01', '01', '0001', 0, 3, 'N')");
    parametro("PARAFAT", "TPDOCPDVCART", "CV");
    struct Caso
    {
        const char *nome;
        TipoReceber tipo;
        const char *convenio;
        QString empresa;
        QStringList titulos;
    };
    const Caso casos[] = {
        {"convenio",
         TipoReceber::Convenio,
         "0001",
         S("01"),
         {S("01|00000009|CV|0000000101-A|25/03/2026|60.0000|A|0001")}},
        {"convenio_pelo_prazo",
         TipoReceber::ConvenioPrazos,
         "0002",
         S("01"),
         {S("01|00000009|CV|0000000101-A|09/04/2026|20.0000|S|0002"),
          S("01|00000009|CV|0000000101-B|09/05/2026|20.0000|S|0002"),
          S("01|00000009|CV|0000000101-C|08/06/2026|20.0000|S|0002")}},
        {"financiamento",
         TipoReceber::Financiamento,
         "",
         S("02"),
         {S("02|00000008|FI|5500000001-A|09/04/2026|60.0000|F|01")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        PagamentoEncerramento pg;
        pg.convenios = {{QString::fromLatin1(c.convenio), S("123"), S("MARIA"), D("60"), S("1003")}};
        pg.financiamento.CodFinanceira = S("01");
        pg.financiamento.CodPlano = S("0001");
        pg.financiamento.CodEmpresaRec = S("02");
        pg.financiamento.VlrFinanciar = D("60");
        PedidoAEncerrar p = pedido("003");
        std::vector<shell::Aviso> avisos;
        db::TransacaoDona t(*cx, S("teste"));
        const db::EscopoTransacao escopo(*cx, S("teste"));
        const ContextoPassoEncerramento k{escopo, sessao, pg, p, {S("01"), S("55"), S("00000001"), {}},
                                          avisos};
        const DocumentoReceber doc = PGeraReceber(k, {c.tipo, {}, 0, S("000000000042")});
        t.confirmar();
        EXPECT_EQ(doc.codEmpresa, c.empresa);
        EXPECT_EQ(doc.numDocOrig, S("5500000001"));
        EXPECT_EQ(linhas("SELECT CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_VENCIMENTO, VALORDOCTO, "
                         "TIPOVINCULO, CODVINCULO FROM DOCUREC ORDER BY CODDOCTO"),
                  c.titulos);
        exec("DELETE FROM MOVIREC");
        exec("DELETE FROM DOCUREC");
    }
}
