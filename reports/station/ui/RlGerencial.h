#pragma once

#include "reports/common/Relatorio.h"
#include "reports/station/Gerencial.h"
#include "shell/ui/FrmBasico.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace shell {
class EditorData;
}

// "Relatório Gerencial": one machine and one day, optionally one shift and one attendant, the fuels
// by nozzle on request; the 40-column text printed or saved as a .txt file. Its own keys: Enter
// moves, Esc clears what was typed or closes, Up goes back; Ok runs, Cancelar closes.
namespace relatorios {

class TFRelGerencial : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    explicit TFRelGerencial(db::Conexao &conexao, QWidget *parent = nullptr);

    QLineEdit *Maquina = nullptr;
    shell::EditorData *DataIni = nullptr;
    QRadioButton *RbImprimir = nullptr, *RbSalvar = nullptr;
    QLineEdit *CodTurno = nullptr, *CodVendedor = nullptr;
    QComboBox *MostraTurno = nullptr, *MostraVendedor = nullptr;
    QCheckBox *CkTotComb = nullptr;
    QPushButton *BtOk = nullptr, *BtCancelar = nullptr;

    bool MaquinaExit2();
    bool DataIniExit2();
    bool CodTurnoExit2();
    bool CodVendedorExit2();
    void BtOkClick();
    void PCamposLimpa();
    FiltrosGerencial filtros() const;
    // The last run's lines.
    const QStringList &RelatGrup() const { return m_linhas; }

    // The file the text is saved to; empty: none chosen. A test answers instead of the dialog.
    using EscolheArquivo = std::function<QString(QWidget *pai)>;
    static EscolheArquivo &escolheArquivo();
    // Where a print writes: the engine by default; a test records the pages.
    using FabricaPagina = std::function<std::unique_ptr<Pagina>(const QString &opcao)>;
    static FabricaPagina &fabricaPagina();

protected:
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    bool FTeclaSetaAcima(int &tecla) override;

private:
    struct Lista
    {
        QLineEdit *codigo;
        QComboBox *mostra;
        std::vector<ItemLista> itens;
        int zeros;
        const char *mensagem;
    };
    void criaLista(Lista &l, Par par, const QString &nomeCodigo, const QString &nomeMostra, int zeros,
                   const char *mensagem);
    bool confere(Lista &l);
    bool listaAberta() const;
    void PImprime();
    void salva();
    void imprime();

    db::Conexao &m_cx;
    Lista m_turno{}, m_vendedor{};
    QStringList m_linhas;
};

void instalaFormRelatorioGerencial();

} // namespace relatorios
