#pragma once

#include "prescriptions/ImpressaoReceitas.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace receitas {

// "Configuração de Impressão": partial (prescription by prescription) or total (whole orders), matrix text
// or graphic report, one or two copies (partial only).
class TFormConfigImpressaoReceita : public QDialog
{
public:
    explicit TFormConfigImpressaoReceita(QWidget *pai = nullptr);

    QButtonGroup *rgParcialTotal = nullptr;
    QButtonGroup *rgMatricialGrafica = nullptr;
    QButtonGroup *RgNumCopias = nullptr;
    QGroupBox *gbNumCopias = nullptr;
    QPushButton *btOk = nullptr;
    QPushButton *BtSair = nullptr;

    bool total() const;
    bool grafica() const;
    bool duasCopias() const;

    // Shows the dialog and prints what it chose; a failure while printing is shown with its message.
    // `soParcial`: no order to print whole (no order number, or a client's prescriptions): the choice
    // stays on Parcial.
    static void PImprimeReceitas(db::Conexao &conexao, const TColReceitas &lista, const QString &codPedido,
                                 const QString &tipoPedido, const QString &codEmpresa,
                                 const QString &codCliente, const std::vector<MarcaReceita> &marcas,
                                 QWidget *pai = nullptr, bool soParcial = false);

    // The printouts, also called without the dialog.
    static void PImprimeParcialTexto(db::Conexao &conexao, const std::vector<ReceitaImpressa> &receitas);
    static void PImprimeParcialGrafico(const std::vector<ReceitaImpressa> &receitas, QWidget *pai);
    static void PImprimeTotalTexto(db::Conexao &conexao, const std::vector<PedidoCompleto> &pedidos,
                                   bool comReceitas);
    static void PImprimeTotalGrafico(const std::vector<PedidoCompleto> &pedidos, QWidget *pai);
};

} // namespace receitas
