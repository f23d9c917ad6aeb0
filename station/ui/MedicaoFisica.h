#pragma once

#include "station/MedicaoFisica.h"
#include "station/ui/FormModos.h"

#include <QPointer>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace shell {
class EditorData;
class EditorValor;
} // namespace shell

// "Medição Física do Tanque": the litres found in a tank at a date (and shift), with the book
// stock, the previous measurement and the ledger adjustment. The rules and the writes are
// station/MedicaoFisica.h; the form holds the mode and the measurement shown.
namespace posto {

class TFMedicaoFisica : public TFrmModos
{
    Q_OBJECT
public:
    explicit TFMedicaoFisica(db::Conexao &conexao, QWidget *parent = nullptr);

    QLineEdit *CodTanque = nullptr;
    QComboBox *MostraTanque = nullptr;
    QLabel *Combustivel = nullptr;
    shell::EditorData *DtMedicao = nullptr;
    QLineEdit *HrMedicao = nullptr;
    QLabel *LbTurno = nullptr;
    QLineEdit *CodTurno = nullptr;
    QComboBox *MostraTurno = nullptr;
    QLabel *LbAltura = nullptr;
    QLineEdit *Altura = nullptr;
    shell::EditorValor *LtMedicao = nullptr;
    QLineEdit *Estoque = nullptr, *DtAnterior = nullptr, *HrAnterior = nullptr, *LtAnterior = nullptr,
              *Diferenca = nullptr;
    QWidget *PainelPesquisa = nullptr;
    QTableWidget *GridPesq = nullptr; // "DT. MEDIÇÃO", "TANQUE", "HR. MEDIÇÃO", "LITRAGEM"
    QLabel *LbStatus = nullptr;
    QPushButton *BtIncluir = nullptr, *BtAlterar = nullptr, *BtExcluir = nullptr, *BtConsultar = nullptr,
                *BtLista = nullptr, *BtPesquisar = nullptr, *BtOk = nullptr, *BtCancelar = nullptr,
                *BtAnterior = nullptr, *BtProximo = nullptr, *BtVoltar = nullptr, *BtSair = nullptr;

    // "" idle, "I", "A", "E", "C", "P".
    const ModosMedicao &modos() const { return m_modos; }
    void PAtivaModo(shell::ModoTela modo);

    // The field checks, as Enter (or Ok, `confirmando`) runs them; false keeps the focus there.
    bool CodTanqueExit2(bool confirmando);
    bool DtMedicaoExit2();
    bool CodTurnoExit2(bool confirmando);
    bool AlturaExit2();
    bool LtMedicaoExit2();

    void BtOkClick();
    void BtCancelarClick();
    void BtPesquisarClick();
    void BtListaClick();
    void PCarregaLinhaPesquisa(int linha);
    void BtAnteriorClick();
    void BtProximoClick();

    QSize sizeHint() const override { return {760, 520}; }

protected:
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    bool FTeclaSetaAcima(int &tecla) override;
    void showEvent(QShowEvent *evento) override;

private:
    void carregaListas();
    void PEstadoInicial();
    void PExecutaOpcao();
    void limpaCampos();
    void habilitaChave(bool sim);
    void habilitaMedida(bool sim);
    void mostraPesquisa(bool sim);
    QString turnoDigitado() const;
    // The key typed is complete: the rules of the mode on the stored measurement.
    bool chaveCompleta();
    void PMostraDados(const Medicao &m);
    void mostraEstoqueEAnterior();
    void atualizaDiferenca();
    void mostraConsulta();
    void PExclui();
    void aviso(const QString &texto);

    db::Conexao &m_cx;
    ModosMedicao m_modos;
    bool m_consulta = false; // the measurement shown came from a consultation or the search
    std::optional<TanqueMedicao> m_tanque;
    std::optional<Medicao> m_mostrada;
    Decimal m_estoque;
    std::optional<Decimal> m_ltAnterior;
    std::vector<LinhaMedicao> m_lista;
    int m_linhaLista = -1;
    QWidget *m_corpo = nullptr;
};

} // namespace posto
