// Several workstations saving entries at once through the Firebird server.
#include "purchases/entrada/ConfirmacaoItem.h"
#include "purchases/entrada/GravacaoCompleta.h"
#include "purchases/entrada/GravacaoEntrada.h"

#include "purchases/entrada/MensagensCompras.h"
#include "purchases/entrada/tests/BancoGravacao.h"
#include "purchases/entrada/tests/EstacaoInterrompida.h"
#include "shell/db/UnidadeTrabalho.h"
#include "tests/support/ProcessosFilhos.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

using compras::EntradaProdutos;
using shell::ModoTela;

namespace {

constexpr int kProdutos = 10, kGrades = 5;

QString produto(int i)
{
    return QStringLiteral("%1").arg(300 + i, 6, 10, QLatin1Char('0'));
}

QString grade(int g)
{
    return QStringLiteral("%1").arg(g + 1, 4, 10, QLatin1Char('0'));
}

// Products 000300..000309, five grades each, and the settings of the save.
void preparaProdutos(db::Conexao &c)
{
    teste::preparaBancoGravacao(c);
    for (int p = 0; p < kProdutos; ++p) {
        c.executar(
            S("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, GRADE) VALUES (:P, 'ITEM', 'UN', 1)"),
            {{S("P"), produto(p)}});
        for (int g = 0; g < kGrades; ++g)
            c.executar(
                S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO) VALUES (:P, "
                  "'01', :G, 0, 0)"),
                {{S("P"), produto(p)}, {S("G"), grade(g)}});
    }
}

// A child's questions of the retry, counted: none is ever to be asked.
int &perguntasDoFilho()
{
    static int n = 0;
    return n;
}

std::unique_ptr<db::Conexao> conexaoContandoPerguntas()
{
    auto cx = teste::conexaoDoFilho();
    shell::perguntaRetentativaInstalada() = [](int) {
        ++perguntasDoFilho();
        return true;
    };
    return cx;
}

// The child's entry: invoice 7000 + its number, the ten products in an order of its own.
std::vector<compras::ItemImportado> itensDoFilho(int filho)
{
    std::vector<int> ordem(kProdutos);
    for (int i = 0; i < kProdutos; ++i)
        ordem[std::size_t(i)] = (i + filho * 3) % kProdutos;
    if (filho % 2)
        std::reverse(ordem.begin(), ordem.end());
    std::vector<compras::ItemImportado> itens;
    for (int p : ordem) {
        compras::ItemImportado i;
        i.codProd = produto(p);
        for (int g = 0; g < kGrades; ++g)
            i.grades.emplace_back(grade(g), Decimal(filho + 1));
        i.preco = Decimal(10);
        i.unidEnt = S("UN");
        i.tipoFisc = S("1");
        itens.push_back(i);
    }
    return itens;
}

} // namespace

// What each child of the test below does: the header of invoice 6000 of 000012, then three items.
TEST(GravacaoConcorrente, FilhoMesmaNota)
{
    TESTE_SO_COMO_FILHO_DE("MesmaNotaEmDuasEstacoes");
    auto cx = conexaoContandoPerguntas();
    teste::CustoFalso custo;
    compras::PortasGravacao portas;
    portas.custo = &custo;
    auto e = teste::entradaGravacao(teste::sessaoGravacao(), ModoTela::Inclusao, "6000");
    compras::RespostasGravacao r;
    const shell::Recusa g = compras::FGravaCabecalhoEntrada(*cx, *e, r, portas);
    if (g.recusada()) {
        EXPECT_EQ(g.texto,
                  compras::kMsgFalhaGravacaoNota + QString::fromUtf8(compras::kMsgCabecalhoJaCadastrado));
        std::cout << "filho " << teste::numeroDoFilho() << ": recusado\n";
        return;
    }
    const compras::ConfirmacaoItem conf{[] { return shell::Recusa{}; }, {}, {}};
    for (int p = 0; p < 3; ++p) {
        teste::digitaItem(*e, qPrintable(produto(p)), "1", "5,00");
        e->modoItem = ModoTela::Inclusao;
        const shell::Recusa i = compras::BtOkItensClick(*cx, *e, conf, r, portas);
        EXPECT_TRUE(i.aceita()) << i.texto.toStdString();
    }
    EXPECT_EQ(perguntasDoFilho(), 0);
    std::cout << "filho " << teste::numeroDoFilho() << ": gravado\n";
}

// Two workstations save the same supplier's invoice number at once: one entry, its items once, the other
// refused with the entry's own text.
TEST(GravacaoConcorrente, MesmaNotaEmDuasEstacoes)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    preparaProdutos(*cx);
    teste::rodaFilhos(S("GravacaoConcorrente.FilhoMesmaNota"), banco.parametros().banco, 2, 1);
    EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM NFENTRC")).primeira().inteiro(u"N"), 1);
    EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM NFENTRI")).primeira().inteiro(u"N"), 3);
    EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM MVGERAL")).primeira().inteiro(u"N"), 3);
}

TEST(GravacaoConcorrente, FilhoCinquentaItens)
{
    TESTE_SO_COMO_FILHO_DE("QuatroEstacoesCinquentaItens");
    auto cx = conexaoContandoPerguntas();
    teste::CustoFalso custo;
    compras::PortasGravacao portas;
    portas.custo = &custo;
    const int filho = teste::numeroDoFilho();
    const QByteArray numero = QByteArray::number(7000 + filho);
    auto e = teste::entradaGravacao(teste::sessaoGravacao(), ModoTela::Inclusao, numero.constData());
    QElapsedTimer t;
    t.start();
    const shell::Recusa r = compras::FGravaEntradaComItens(*cx, *e, itensDoFilho(filho), portas);
    EXPECT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_EQ(perguntasDoFilho(), 0);
    EXPECT_LT(t.elapsed(), 30000);
    std::cout << "filho " << filho << ": " << t.elapsed() << " ms\n";
}

// Four workstations save 50-item entries on the same ten products in different orders: all saved, the
// stock of each grade the sum of the four, no question asked.
TEST(GravacaoConcorrente, QuatroEstacoesCinquentaItens)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    preparaProdutos(*cx);
    QElapsedTimer t;
    t.start();
    teste::rodaFilhos(S("GravacaoConcorrente.FilhoCinquentaItens"), banco.parametros().banco, 4, 1);
    std::cout << "quatro estações: " << t.elapsed() << " ms\n";
    EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM NFENTRI")).primeira().inteiro(u"N"), 4 * 50);
    EXPECT_EQ(cx->consultar(S("SELECT COUNT(*) AS N FROM MVGERAL")).primeira().inteiro(u"N"), 4 * 50);
    // Children 0..3 entered 1..4 of each grade.
    for (const auto &l : cx->consultar(S("SELECT CODPROD, CODGRADE, ESTOQUE FROM COMPPROD WHERE CODPROD >= "
                                         "'000300'")))
        EXPECT_EQ(l.decimal(u"ESTOQUE"), D("10"))
            << l.texto(u"CODPROD").toStdString() << l.texto(u"CODGRADE").toStdString();
}

namespace {

// The cost formula of the child that is killed: after the 25th row it says so and waits to be killed.
class CustoQueEspera : public teste::CustoFalso
{
public:
    Decimal FPrecoCusto(db::Conexao &c, const EntradaProdutos &e, const db::Linha &p) override
    {
        if (++m_itens == 25)
            teste::marcaEEspera();
        return CustoFalso::FPrecoCusto(c, e, p);
    }

private:
    int m_itens = 0;
};

} // namespace

TEST(GravacaoConcorrente, FilhoInterrompido)
{
    TESTE_SO_COMO_FILHO_DE("EstacaoInterrompidaNaoDeixaCabecalhoSemItens");
    auto cx = conexaoContandoPerguntas();
    CustoQueEspera custo;
    compras::PortasGravacao portas;
    portas.custo = &custo;
    auto e = teste::entradaGravacao(teste::sessaoGravacao(), ModoTela::Inclusao, "8000");
    const shell::Recusa r = compras::FGravaEntradaComItens(*cx, *e, itensDoFilho(0), portas);
    ADD_FAILURE() << "should have been killed: " << r.texto.toStdString();
}

// A workstation killed halfway through saving an entry leaves neither the header nor any item, and the
// key is free for the next one.
TEST(GravacaoConcorrente, EstacaoInterrompidaNaoDeixaCabecalhoSemItens)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    preparaProdutos(*cx);
    const QString falha =
        teste::interrompeFilho(S("GravacaoConcorrente.FilhoInterrompido"), banco.parametros().banco);
    ASSERT_TRUE(falha.isEmpty()) << falha.toStdString();

    auto outra = banco.conectarComoPrograma();
    EXPECT_EQ(outra->consultar(S("SELECT COUNT(*) AS N FROM NFENTRC")).primeira().inteiro(u"N"), 0);
    EXPECT_EQ(outra->consultar(S("SELECT COUNT(*) AS N FROM NFENTRI")).primeira().inteiro(u"N"), 0);
    EXPECT_EQ(outra->consultar(S("SELECT COUNT(*) AS N FROM MVGERAL")).primeira().inteiro(u"N"), 0);
    teste::CustoFalso custo;
    compras::PortasGravacao portas;
    portas.custo = &custo;
    auto e = teste::entradaGravacao(teste::sessaoGravacao(), ModoTela::Inclusao, "8000");
    const shell::Recusa r = compras::FGravaEntradaComItens(*outra, *e, itensDoFilho(0), portas);
    EXPECT_TRUE(r.aceita()) << r.texto.toStdString();
    EXPECT_EQ(outra->consultar(S("SELECT COUNT(*) AS N FROM NFENTRI")).primeira().inteiro(u"N"), 50);
}
