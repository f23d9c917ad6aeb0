#include "purchases/entrada/ConfirmacaoItem.h"
#include "purchases/entrada/GravacaoEntrada.h"

#include "purchases/entrada/tests/BancoGravacao.h"

#include <gtest/gtest.h>

using compras::EntradaProdutos;
using shell::ModoTela;

namespace {

// An entry of invoice 500 saved, its items keyed through the items' "&Ok".
class GravacaoItens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        teste::preparaBancoGravacao(*cx);
        cx->executar(S("UPDATE PARACAD SET USARLOG = 'S'"));
        portas.custo = &custo;
    }
    std::unique_ptr<EntradaProdutos> nota(const char *codOper = "901")
    {
        auto e = teste::entradaGravacao(sessao, ModoTela::Inclusao, "500", codOper);
        compras::RespostasGravacao r;
        const shell::Recusa g = compras::FGravaCabecalhoEntrada(*cx, *e, r, portas);
        EXPECT_TRUE(g.aceita()) << g.texto.toStdString();
        EXPECT_EQ(e->modoItem, ModoTela::Inclusao);
        return e;
    }
    shell::Recusa confirma(EntradaProdutos &e, compras::RespostasGravacao r = {})
    {
        r.alteracaoLiberada = true;
        return compras::BtOkItensClick(*cx, e, conf, r, portas);
    }
    // "grade=quantity" of the rows of a table for the product, by grade.
    QString linhas(const char *sql, const char *codProd)
    {
        QStringList l;
        for (const auto &r : cx->consultar(S(sql), {{S("P"), S(codProd)}}))
            l << r.texto(u"CODGRADE") + u'=' + r.decimal(u"Q").arredondado(3).texto();
        return l.join(u' ');
    }
    QString itens(const char *codProd)
    {
        return linhas("SELECT CODGRADE, QUANTIDADE AS Q FROM NFENTRI WHERE CODPROD = :P ORDER BY CODGRADE",
                      codProd);
    }
    QString razao(const char *codProd)
    {
        return linhas(
            "SELECT CODGRADE, QUANTIDADE AS Q FROM MVGERAL WHERE CODPROD = :P AND TIPOAGENTE = 'F' AND "
            "TIPOMOV = '01' AND DOCUMENTO = '500' AND CODIGOAGENTE = '000012' ORDER BY CODGRADE",
            codProd);
    }
    QString estoque(const char *codProd)
    {
        return linhas(
            "SELECT CODGRADE, ESTOQUE AS Q FROM COMPPROD WHERE CODPROD = :P AND CODEMPRESA = '01' ORDER "
            "BY CODGRADE",
            codProd);
    }
    int conta(const QString &sql)
    {
        return int(cx->consultar(S("SELECT COUNT(*) AS N FROM ") + sql).primeira().inteiro(u"N"));
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao = teste::sessaoGravacao();
    teste::CustoFalso custo;
    compras::PortasGravacao portas;
    compras::ConfirmacaoItem conf{[] { return shell::Recusa{}; }, {}, {}};
};

} // namespace

TEST_F(GravacaoItens, TresGradesTresLinhasNoRazaoEAuditoria)
{
    sessao.UsarIntegracao = true;
    auto e = nota();
    cx->executar(S("UPDATE NFENTRC SET FINALIZADO = 'S'"));
    teste::digitaItem(*e, "200", "6", "10,00", {S("0001#1"), S("0002#2"), S("0003#3")});
    const shell::Recusa r = confirma(*e);
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_EQ(itens("000200"), S("0001=1.000 0002=2.000 0003=3.000"));
    EXPECT_EQ(razao("000200"), S("0001=1.000 0002=2.000 0003=3.000"));
    EXPECT_EQ(estoque("000200"), S("0001=1.000 0002=2.000 0003=3.000"));
    const db::Linha m = cx->consultar(S("SELECT FIRST 1 * FROM MVGERAL WHERE CODPROD = '000200'")).primeira();
    EXPECT_EQ(m.texto(u"TIPOAGENTE"), S("F"));
    EXPECT_EQ(m.texto(u"TIPOMOV"), S("01"));
    EXPECT_EQ(m.texto(u"DOCUMENTO").trimmed(), S("500"));
    EXPECT_EQ(m.decimal(u"PRECOCUSTO"), D("10"));
    EXPECT_EQ(m.data(u"DT_MOVIMENTO"), QDate(2026, 3, 15));
    EXPECT_EQ(conta(S("MOVLOG WHERE NOMETAB = 'NFENTRI' AND ACAO = 'Inclusão'")), 3);
    EXPECT_EQ(conta(S("MOVLOG WHERE NOMETAB = 'MVGERAL'")), 3);
    EXPECT_EQ(conta(S("MVINTEG WHERE TABELA = 'NFENTRI'")), 3);
    EXPECT_EQ(conta(S("MVINTEG WHERE TABELA = 'MVGERAL'")), 3);
    EXPECT_EQ(cx->consultar(S("SELECT FINALIZADO FROM NFENTRC")).primeira().texto(u"FINALIZADO"), S("N"));
    // Back to the item's consultation.
    EXPECT_EQ(e->modoItem, ModoTela::Consulta);
    EXPECT_EQ(e->texto(S("CodProd")), S("000200"));
}

TEST_F(GravacaoItens, SemAtualizarEstoqueSoALinhaDoItem)
{
    auto e = nota("903");
    teste::digitaItem(*e, "100", "4", "2,50");
    ASSERT_TRUE(confirma(*e).aceita());
    EXPECT_EQ(itens("000100"), S("0000=4.000"));
    EXPECT_EQ(razao("000100"), QString());
    EXPECT_EQ(custo.chamadas, 0);
}

TEST_F(GravacaoItens, ConversaoDaUnidadeNaGravacao)
{
    struct Caso
    {
        const char *fator, *operacao, *quantidade, *preco, *qtdSaida, *precoSaida;
    };
    for (const Caso &c :
         {Caso{"12", "M", "5", "24,00", "60", "2"}, Caso{"1000", "D", "5000", "0,01", "5", "10"}}) {
        SCOPED_TRACE(c.operacao);
        cx->executar(S("DELETE FROM NFENTRI"));
        auto e = nota();
        conf.fator = D(c.fator);
        conf.operacaoFator = S(c.operacao);
        teste::digitaItem(*e, "100", c.quantidade, c.preco);
        e->defineTexto(S("UnidEnt"), S("CX"));
        ASSERT_TRUE(confirma(*e).aceita());
        const db::Linha l = cx->consultar(S("SELECT * FROM NFENTRI")).primeira();
        EXPECT_EQ(l.decimal(u"QUANTIDADE"), D(c.quantidade));
        EXPECT_EQ(l.decimal(u"QTDUNIDSAIDA"), D(c.qtdSaida));
        EXPECT_EQ(l.decimal(u"PRECOUNIDSAIDA"), D(c.precoSaida));
        EXPECT_EQ(l.decimal(u"FATORCONVERSAO"), D(c.fator));
        EXPECT_EQ(l.texto(u"FATCONV_OPERACAO"), S(c.operacao));
        const db::Linha m =
            cx->consultar(S("SELECT QUANTIDADE, PRECOENTRADA FROM MVGERAL WHERE DOCUMENTO = '500' ORDER "
                            "BY SEQUENCIA DESC ROWS 1"))
                .primeira();
        EXPECT_EQ(m.decimal(u"QUANTIDADE"), D(c.qtdSaida));
        EXPECT_EQ(m.decimal(u"PRECOENTRADA"), D(c.precoSaida));
        cx->executar(S("DELETE FROM MVGERAL"));
        cx->executar(S("DELETE FROM NFENTRC"));
    }
}

TEST_F(GravacaoItens, AlteracaoDesfazCadaGradeEReescreve)
{
    auto e = nota();
    teste::digitaItem(*e, "200", "6", "10,00", {S("0001#1"), S("0002#2"), S("0003#3")});
    ASSERT_TRUE(confirma(*e).aceita());
    // Grade 0002 dropped, 0001 changed.
    e->modoItem = ModoTela::Alteracao;
    teste::digitaItem(*e, "200", "8", "10,00", {S("0001#5"), S("0003#3")});
    const shell::Recusa r = confirma(*e);
    ASSERT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_EQ(itens("000200"), S("0001=5.000 0003=3.000"));
    EXPECT_EQ(razao("000200"), S("0001=5.000 0003=3.000"));
    EXPECT_EQ(estoque("000200"), S("0001=5.000 0002=0.000 0003=3.000"));
    EXPECT_EQ(conta(S("MOVLOG WHERE NOMETAB = 'NFENTRI' AND ACAO = 'Exclusão'")), 3);
    EXPECT_EQ(conta(S("MOVLOG WHERE NOMETAB = 'NFENTRI' AND ACAO = 'Alteração'")), 2);
}

TEST_F(GravacaoItens, RecusasAntesDeGravar)
{
    auto e = nota();
    cx->executar(S("UPDATE PARAFAT SET CONTROLESERIE = 'S'"));
    cx->executar(S("UPDATE PRODUTO SET CONTROLESERIE = 'S' WHERE CODPROD = '000100'"));
    e->parametros().controleSerie = true;
    struct Caso
    {
        const char *nome;
        std::function<void(EntradaProdutos &)> digita;
        QString mensagem;
    };
    const Caso casos[] = {
        {"grade sum",
         [](EntradaProdutos &x) {
             teste::digitaItem(x, "200", "6", "1", {S("0001#1"), S("0002#2")});
         },
         compras::kMsgGradeNaoConfere},
        {"grade missing",
         [](EntradaProdutos &x) {
             teste::digitaItem(x, "200", "6", "1", {});
             x.campo(S("btGrade")).habilitado = true;
         },
         S("Este produto utiliza grade! Favor informa-la.")},
        {"serials short of the whole quantity",
         [](EntradaProdutos &x) {
             teste::digitaItem(x, "100", "2,5", "1");
             x.seriesItem = {{S("S1"), S("000100"), {}}};
         },
         S("Informe os nºs de série do Produto \"000100\".")},
        {"tax type",
         [](EntradaProdutos &x) {
             teste::digitaItem(x, "100", "1", "1");
             x.defineTexto(S("TipoFisc"), {});
             x.seriesItem = {{S("S1"), S("000100"), {}}};
         },
         S("Tipo Fiscal não pode ficar em branco.")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        e->modoItem = ModoTela::Inclusao;
        c.digita(*e);
        EXPECT_EQ(confirma(*e).texto, c.mensagem);
        EXPECT_EQ(conta(S("NFENTRI")), 0);
    }
    // Field checks not bound: refused, never taken as passed.
    conf.checaCampos = nullptr;
    teste::digitaItem(*e, "100", "1", "1");
    EXPECT_EQ(confirma(*e).texto, compras::kMsgChecagemItemNaoInstalada);
}

TEST_F(GravacaoItens, AlteracaoSemLiberacaoNaoGravaNada)
{
    auto e = nota();
    teste::digitaItem(*e, "100", "4", "2,50");
    ASSERT_TRUE(confirma(*e).aceita());
    cx->executar(S("UPDATE PARAFAT SET SOLICITASENHAALTERANF = 'S'"));
    e->modoItem = ModoTela::Alteracao;
    teste::digitaItem(*e, "100", "9", "2,50");
    compras::RespostasGravacao semLiberacao;
    EXPECT_TRUE(compras::BtOkItensClick(*cx, *e, conf, semLiberacao, portas).recusada());
    EXPECT_EQ(e->modoItem, ModoTela::Alteracao);
    EXPECT_EQ(itens("000100"), S("0000=4.000"));
    EXPECT_EQ(razao("000100"), S("0000=4.000"));
}

// The ledger refuses the third grade: nothing of the item stays, the ST paid outside the invoice the
// clerk agreed to remove included (it went with the failed write, not before it).
TEST_F(GravacaoItens, FalhaNoRazaoDaTerceiraGradeNaoDeixaNada)
{
    auto e = nota();
    teste::digitaItem(*e, "200", "3", "10,00", {S("0001#1"), S("0002#1"), S("0003#1")});
    ASSERT_TRUE(confirma(*e).aceita());
    cx->executar(
        S("INSERT INTO NFENTRIICMSST (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, VALORSTFORANF) VALUES "
          "('01', '500', '000012', '000200', 7)"));
    cx->executarDireto(S("CREATE EXCEPTION E_TESTE_RAZAO 'grade recusada'"));
    cx->executarDireto(S("CREATE TRIGGER T_TESTE_RAZAO FOR MVGERAL BEFORE INSERT AS BEGIN IF (NEW.CODGRADE = "
                         "'0003') THEN EXCEPTION E_TESTE_RAZAO; END"));
    const int logs = conta(S("MOVLOG"));

    e->modoItem = ModoTela::Alteracao;
    teste::digitaItem(*e, "200", "6", "10,00", {S("0001#2"), S("0002#2"), S("0003#2")});
    compras::RespostasGravacao r;
    shell::Recusa q = confirma(*e, r);
    ASSERT_TRUE(q.perguntaSimNao) << q.texto.toStdString();
    EXPECT_TRUE(q.texto.startsWith(S("ATENÇÃO!\rExistem valores de substituição tributária fora da nota")));
    r.respostas.responde(q.texto, true);
    const shell::Recusa f = confirma(*e, r);
    EXPECT_TRUE(f.texto.startsWith(compras::kMsgErroGravarItem)) << f.texto.toStdString();
    EXPECT_TRUE(f.texto.contains(S("grade recusada")));
    EXPECT_EQ(itens("000200"), S("0001=1.000 0002=1.000 0003=1.000"));
    EXPECT_EQ(razao("000200"), S("0001=1.000 0002=1.000 0003=1.000"));
    EXPECT_EQ(estoque("000200"), S("0001=1.000 0002=1.000 0003=1.000"));
    EXPECT_EQ(conta(S("NFENTRIICMSST")), 1);
    EXPECT_EQ(conta(S("MOVLOG")), logs);
    EXPECT_EQ(e->modoItem, ModoTela::Consulta);
}

TEST_F(GravacaoItens, FornecedorPrincipal)
{
    cx->executar(S("UPDATE PRODUTO SET PRINCIPALFORNEC = '000013'"));
    auto e = nota();
    struct Caso
    {
        const char *parametro, *produto;
        std::optional<bool> resposta;
        const char *esperado;
    };
    for (const Caso &c : {Caso{"N", "100", std::nullopt, "000013"}, Caso{"P", "100", false, "000013"},
                          Caso{"P", "200", true, "000012"}, Caso{"S", "100", std::nullopt, "000012"}}) {
        SCOPED_TRACE(std::string(c.parametro) + c.produto);
        cx->executar(S("UPDATE PARAFAT SET GRAVAPRINCIPALFORNECENTPROD = :V"), {{S("V"), S(c.parametro)}});
        e->modoItem = ModoTela::Inclusao;
        cx->executar(S("DELETE FROM NFENTRI"));
        teste::digitaItem(*e, c.produto, "1", "1,00");
        compras::RespostasGravacao r;
        shell::Recusa q = confirma(*e, r);
        if (c.resposta) {
            ASSERT_TRUE(q.perguntaSimNao) << q.texto.toStdString();
            EXPECT_TRUE(q.texto.startsWith(S("Deseja substituir o principal fornecedor do produto \r0")));
            r.respostas.responde(q.texto, *c.resposta);
            e->modoItem = ModoTela::Inclusao;
            teste::digitaItem(*e, c.produto, "1", "1,00");
            q = confirma(*e, r);
        }
        EXPECT_TRUE(q.aceita()) << q.texto.toStdString();
        EXPECT_EQ(conta(S("NFENTRI")), 1) << "saved whatever the answer";
        EXPECT_EQ(cx->consultar(S("SELECT PRINCIPALFORNEC FROM PRODUTO WHERE CODPROD = :P"),
                                {{S("P"), S(c.produto).rightJustified(6, u'0')}})
                      .primeira()
                      .texto(u"PRINCIPALFORNEC"),
                  S(c.esperado));
        cx->executar(S("UPDATE PRODUTO SET PRINCIPALFORNEC = '000013'"));
    }
}
