#pragma once

#include "reports/common/Relatorio.h"
#include "reports/financial/FluxoRealizado.h"
#include "shell/ui/FrmBasico.h"

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace shell {
class EditorData;
}

namespace relatorios {

// "Relatório de Fluxo de Caixa": the realised cash flow of a branch range and a period of movement
// dates. Imprimir asks for the destination, copies the period's payments and prints them; the fields
// are emptied after it. Enter moves on, Esc closes.
class TFRFluxoCai : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFRFluxoCai(db::Conexao &conexao, QWidget *parent = nullptr);

    QLineEdit *codempresa = nullptr, *codempresaf = nullptr;
    QComboBox *mostranomeempresa = nullptr, *mostranomeempresaF = nullptr;
    shell::EditorData *dtinicial = nullptr, *dtfinal = nullptr;
    QPushButton *btImprimir = nullptr, *btNovo = nullptr, *BitBtn3 = nullptr;

    bool codigoempresaexit();
    bool codigoempresaFexit();
    bool Verificadata();
    void btImprimirClick();
    void btNovoClick();
    Desfecho ultimoDesfecho() const { return m_desfecho; }

    using FabricaPagina = std::function<std::unique_ptr<Pagina>(const QString &opcao)>;
    static FabricaPagina &fabricaPagina();

protected:
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    db::Conexao &m_cx;
    std::vector<ItemLista> m_filiais;
    bool m_conferindo = false;
    Desfecho m_desfecho = Desfecho::SemDados;
};

} // namespace relatorios
