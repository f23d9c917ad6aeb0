#pragma once

#include "dbupdate/AtualizadorBanco.h"
#include "shell/ui/FrmBasico.h"

#include <QDateTime>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace dbupdate {

// "Atualiza base de dados": every update step with its state (applied, pending, failed), the run of
// the pending ones with progress (the local database copied first, as at the start) and the report of
// the failed steps, on screen and printed. Its level is its own name's; at "0" its buttons stay off.
class TFrmAtualizaBD : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFrmAtualizaBD(db::Conexao *conexao = nullptr, std::vector<Passo> passos = passosDoSistema(),
                            std::vector<Rotina> rotinas = rotinasDoSistema(), QWidget *parent = nullptr);

    QLabel *LbResumo = nullptr;
    QCheckBox *CkSoPendentes = nullptr;
    QTableWidget *GridPassos = nullptr;
    QPlainTextEdit *MemoFalhas = nullptr;
    QLabel *LbPasso = nullptr;
    QProgressBar *PB = nullptr;
    QPushButton *BtExecutar = nullptr, *BtImprimir = nullptr, *BtFechar = nullptr;

    // The clock of the printed page's heading.
    std::function<QDateTime()> relogio = [] { return QDateTime::currentDateTime(); };

    // Reads the steps' states and the kept report again.
    void PCarregaPassos();
    // "&Executar" (F9): the pending steps run; false when nothing ran (refused, cancelled, failed to start).
    bool BtExecutarClick();
    // "&Imprimir" (F6): the report through the print prompt; false when nothing was printed.
    bool BtImprimirClick();
    const std::vector<FalhaPasso> &falhas() const { return m_falhas; }
    bool executando() const { return m_executando; }

    static constexpr int LarguraRelatorio = 80;

protected:
    void showEvent(QShowEvent *evento) override;
    bool FPodeFechar(int &tecla) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void habilitaBotoes();
    void mostraFalhas();
    void filtraLinhas();

    std::vector<Passo> m_passos;
    std::vector<Rotina> m_rotinas;
    std::vector<FalhaPasso> m_falhas;
    QString m_nivel = QStringLiteral("0");
    bool m_executando = false;
    int m_pendentes = 0;
};

// Puts the form on the menu item "Atualiza base de dados".
void instalaFormAtualizaBD();

} // namespace dbupdate
