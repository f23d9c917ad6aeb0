#include "RlGerencia.h"

#include "registers/ui/FormDoMenu.h"
#include "shell/nucleo/Globais.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace relatorios {

namespace {

// The period row's caption where a form names it otherwise.
void rotuloDaLinha(QGridLayout *grade, int linha, const QString &texto)
{
    if (auto *item = grade->itemAtPosition(linha, 0))
        if (auto *l = qobject_cast<QLabel *>(item->widget()))
            l->setText(texto);
}

} // namespace

TFRlMvCartaFrete::TFRlMvCartaFrete(db::Conexao &conexao, QWidget *parent)
    : TFRlBase(conexao, QStringLiteral("FRlMvCartaFrete"), QStringLiteral("Relatório de Carta Frete"), parent)
{
    defineEstiloA();
    adicionaPeriodo();
    rotuloDaLinha(grade(), 0, QStringLiteral("Data"));
    cliente = &criaCodigoCliente(VarianteCodigo::A);
    adicionaLinha(QStringLiteral("Cliente"), {cliente->codigo, cliente->mostra});
}

FiltrosCartaFrete TFRlMvCartaFrete::filtros() const
{
    FiltrosCartaFrete f;
    f.empresa = shell::sessaoAtual().CodEmpresaAtual;
    // The code as it stands in the field: eight digits when it was left with Enter.
    f.codCliente = cliente->codigo->text().trimmed();
    f.dataIni = DataIni->valor();
    f.dataFim = DataFim->valor();
    f.textoIni = DataIni->text();
    f.textoFim = DataFim->text();
    f.agora = QDateTime::currentDateTime();
    return f;
}

std::vector<std::function<bool()>> TFRlMvCartaFrete::checagens()
{
    // The dates were checked as they were left; the client is not looked up again.
    return {};
}

Desfecho TFRlMvCartaFrete::PImprime(Pagina &pagina, const Andamento &)
{
    return PImprimeCartaFrete(conexao(), filtros(), pagina);
}

void instalaFormsRelatoriosGerencia()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("RelCFret")] = cadastros::formDoMenu<TFRlMvCartaFrete>();
}

} // namespace relatorios
