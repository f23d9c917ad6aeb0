// Not a check: the order screen's discount and freight dialogs, the print choice and the remarks
// viewer one after another in a real window, for a person to look at them. Runs only with
// CORVANE_OLHAR_TELA=1; each waits until it is closed.
#include "pdv/tests/support/BancoPdv.h"
#include "pdv/ui/DescFretePDV.h"
#include "pdv/ui/DescFretePdvTabela.h"
#include "pdv/ui/EscolhaImpressao.h"
#include "pdv/ui/ExibeObservacoes.h"
#include "tests/support/AplicacaoTeste.h"

namespace {

class OlharDialogosPedido : public teste::BancoPdv
{
};

TEST_F(OlharDialogosPedido, DialogosNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    teste::aplicacao();
    pdv::TFDescFretePDV desconto;
    pdv::DadosDescontoFrete dados{S(""), D("15"), D("0"), D("5"), D("10")};
    desconto.PInformaDescontoFrete(dados, D("200"));
    exec("INSERT INTO TBFRETE (CODLOCAL, DESCRICAO, FRETE) VALUES ('007', 'CENTRO', 12.5)");
    exec("INSERT INTO TBFRETE (CODLOCAL, DESCRICAO, FRETE) VALUES ('012', 'ZONA RURAL', 40)");
    pdv::TFDescFretePdvTabela tabela(*cx);
    pdv::DadosDescontoFrete comTabela{S("007"), D("25"), D("2"), D("0"), D("0")};
    tabela.PInformaDescontoFrete(comTabela, D("200"));
    parametro("PARAFAT", "ALTNUMCOP", "S");
    pdv::TFEscolhaImpressao impressao(*cx, QDate(2026, 3, 10), 50);
    int copias = 1;
    bool m1 = false, m2 = false;
    QString validade = S("10/04/2026");
    impressao.PExecuta(copias, m1, m2, validade, QDate(2026, 3, 10));
    pdv::TFExibeObservacoes observacoes;
    observacoes.PExibe(S("Observações Sobre o Cliente"),
                       S("Cliente desde 2019.\nPaga sempre no vencimento.\nPrefere entrega pela manhã."));
}

} // namespace
