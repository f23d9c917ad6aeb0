#pragma once

#include "deliveries/DefineEntrega.h"
#include "deliveries/EstadoDefineEntrega.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableWidget;

namespace entregas {

// The dialogs the screen opens; a caller (or a test) may replace any of them.
struct DialogosDefineEntrega
{
    // The split of a line over dates; nothing when cancelled.
    std::function<std::optional<std::vector<EstadoDefineEntrega::LinhaSplit>>(
        const LinhaDefine &linha, const QString &documento, const QString &cliente)>
        redistribui;
    // Street, neighbourhood, state, postal code, route, city; true on OK.
    std::function<bool(QStringList &dados)> endereco;
    // The pick-up branch; nothing when cancelled.
    std::function<std::optional<QString>()> filial;
    // The purchase observation; true on OK.
    std::function<bool(QString &observacao)> observacao;
    // The event releases; true when all were released.
    std::function<bool(std::array<QString, 26> &eventos)> liberacao;
};

// "Define Entregas": the seller's plan of how each product of the sale leaves, line by line.
class TFDefineEntrega : public QDialog
{
public:
    TFDefineEntrega(db::Conexao &conexao, TDefineEntrega &plano, QWidget *pai = nullptr);

    DialogosDefineEntrega dialogos;
    // The working date as the checks see it (tests fix it).
    QDate hoje = QDate::currentDate();

    // Fills the grid from the memory plan and sets the buttons by the order's mode.
    void FormShow();

    QLineEdit *CmpDocumento, *CmpCodCliente, *CmpNomeCli, *CmpCodRota, *CmpRota;
    QTableWidget *StringGridItens;
    QPushButton *Bt_Reagrupa, *BtnRedistribui, *BtnEndEntrega, *BitBtn1, *BT_Finaliza;
    QStatusBar *BarraStatus;

    const EstadoDefineEntrega &estado() const { return m_estado; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    void mostraLinhas();
    void mostra(const RecusaDefine &r);
    void vaiPara(int linha, int coluna);
    void mudaTipo(int linha, const QString &tipo);
    void alternaTipo(int linha);
    void leCelula(int linha, int coluna);
    bool enterNaGrade();
    void tabNaGrade();
    void esc();
    void reagrupa();
    void redistribui();
    void endereco();
    void cancela();
    void confirma();

    db::Conexao &m_conexao;
    TDefineEntrega &m_plano;
    EstadoDefineEntrega m_estado;
    bool m_mostrando = false;
};

} // namespace entregas
