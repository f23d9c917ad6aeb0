#pragma once

#include "purchases/entrada/AuxiliosItem.h"

#include <QGroupBox>
#include <QTableWidget>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

namespace compras {

// "Dados da última entrada": the product's last purchase in any branch; "Sair" closes it.
class PainelUltimaEntrada : public QGroupBox
{
public:
    explicit PainelUltimaEntrada(QWidget *pai = nullptr);
    // Empty fields when there was none.
    void mostra(const std::optional<DadosUltimaEntrada> &ultima);
    QPushButton *sair() const { return m_sair; }

private:
    QLineEdit *m_data, *m_fornec, *m_nome, *m_quant, *m_preco;
    QPushButton *m_sair;
};

// GridProdRef: the products sharing a typed reference. Enter chooses the current row's product,
// Esc gives up.
class GradeProdutosReferencia : public QTableWidget
{
public:
    explicit GradeProdutosReferencia(QWidget *pai = nullptr);
    void preenche(const QStringList &cabecalho, const std::vector<ProdutoReferencia> &linhas);
    // The product of the current row (column "Cód. Prod.").
    QString codigoAtual() const;

    std::function<void(const QString &)> aoEscolher;
    std::function<void()> aoDesistir;

protected:
    void keyPressEvent(QKeyEvent *evento) override;
};

} // namespace compras
