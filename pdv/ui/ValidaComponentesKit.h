#pragma once

#include "pdv/KitsPdv.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace pdv {

// "Validação de Componentes do Kit": the components of one kit item scanned one unit at a time
// (the logic is ValidacaoComponentesKit).
class TFValidaComponentesKit : public QDialog
{
    Q_OBJECT
public:
    using PedeSenha = std::function<std::optional<QString>()>;
    TFValidaComponentesKit(ValidacaoComponentesKit &validacao, const Decimal &quantidade, PedeSenha senha,
                           QWidget *parent = nullptr);

    // True when the kit needs no check or "&Ok" closed it after a successful check.
    static bool FValidaKit(db::Conexao &conexao, std::vector<ComponenteEscaneado> &escaneados,
                           const QString &codKit, const Decimal &quantidade, PedeSenha senha,
                           QWidget *parent = nullptr);

    void produtoEnter();
    void btOkClick();
    void btLimparClick();
    void btSairClick();
    void removeSelecionado();

    QLineEdit *edtProduto = nullptr;
    QTableWidget *grid = nullptr;
    QPushButton *btOk = nullptr, *btLimpar = nullptr, *btSair = nullptr;

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void mostraLinhas();

    ValidacaoComponentesKit &m_validacao;
    PedeSenha m_senha;
};

} // namespace pdv
