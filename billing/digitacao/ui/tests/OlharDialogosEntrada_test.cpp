// Not a check: the entry's volume labels window, observation, project search, orders by seller and
// prescription dialogs one after another in a real window, over the entry's test database, for a
// person to look at them at 1366x768. Runs only with CORVANE_OLHAR_TELA=1; each waits until closed.
#include "billing/digitacao/tests/support/BancoEntrada.h"
#include "billing/digitacao/ui/DialogosEntrada.h"
#include "billing/digitacao/ui/EtqVol.h"

#include "pdv/ui/ControleReceituario.h"
#include "tests/support/AplicacaoTeste.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

class OlharDialogosEntrada : public teste::BancoEntrada
{
};

TEST_F(OlharDialogosEntrada, DialogosNaTela)
{
    if (qEnvironmentVariable("CORVANE_OLHAR_TELA") != QLatin1String("1"))
        GTEST_SKIP() << "só com CORVANE_OLHAR_TELA=1";
    teste::aplicacao();
    for (const auto &[n, v] :
         {std::pair{"00000123", 3}, std::pair{"00000124", 1200}, std::pair{"00000125", 2}})
        exec(S("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO, CODCLIENTE, QTDVOLUMES) VALUES "
               "('01', :N, 'U', '2026-03-05', '00000007', :V)"),
             {{S("N"), S(n)}, {S("V"), v}});
    exec("INSERT INTO PROJETOC (CODEMPRESA, CODPROJ, NOME, CODCLIENTE, CODVENDEDOR, DATAINICIO, DATAFIM) "
         "VALUES "
         "('01', 7, 'REFORMA DA LOJA CENTRAL', '00000007', '0001', '2026-01-01', '2026-12-31')");
    exec("UPDATE VENDEND SET TIPOVENDEDOR = 'V'");
    faturamento::TFEtqVol etq(*cx, sessao);
    etq.CodClienteEtq->setText(S("7"));
    etq.BtFiltrar->click();
    etq.exec();
    faturamento::TFObsEmNf obs;
    std::array<QString, 3> linhas{S("ENTREGAR PELA MANHA"), S("PORTAO DOS FUNDOS"), S("")};
    obs.FEditaObservacao(linhas);
    faturamento::TFPesqProjeto proj(*cx, sessao);
    proj.CodCliente->setText(S("7"));
    QMetaObject::invokeMethod(
        &proj, [&] { proj.BtPesq->click(); }, Qt::QueuedConnection);
    proj.FSelecionaProjeto();
    faturamento::TFConPedVend ped(*cx, sessao);
    ped.exec();
    std::vector<pdv::ReceituarioItem> receitas{{S("000010"), S("0000"), {}, S("LENTE MULTIFOCAL")},
                                               {S("000011"), S("0000"), {}, S("LENTE ANTIRREFLEXO")}};
    pdv::TFControleReceituario::FInformaReceituarios(receitas);
}

} // namespace
