#pragma once

#include "station/TabelaMedicao.h"
#include "station/ui/FormModos.h"

#include <QPointer>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace shell {
class EditorValor;
}

// "Tabela para Medição Física de Tanques": the litres per centimetre of one tank geometry. The
// grid is an EditorTabelaMedicao; saving, deleting and the printout are station/TabelaMedicao.h.
namespace posto {

class TGradeTexto;

class TFTabelaMedicao : public TFrmModos
{
    Q_OBJECT
public:
    explicit TFTabelaMedicao(db::Conexao &conexao, QWidget *parent = nullptr);

    shell::EditorValor *Capacidade = nullptr, *Diametro = nullptr, *Comprimento = nullptr;
    TGradeTexto *GridTabela = nullptr; // "Alt.(CM)", "Volume"
    QWidget *PPesq = nullptr;
    QTableWidget *GridPesq = nullptr; // "Capacidade", "Diâmetro", "Comprimento"
    QLabel *LbStatus = nullptr;
    QPushButton *BtIncluir = nullptr, *BtAlterar = nullptr, *BtExcluir = nullptr, *BtConsultar = nullptr,
                *BtImprimir = nullptr, *BtPesquisar = nullptr, *BtOk = nullptr, *BtCancelar = nullptr,
                *BtAnt = nullptr, *BtProx = nullptr, *BtSair = nullptr;

    // "" idle, "I", "A", "E", "C", "L".
    const EditorTabelaMedicao &editor() const { return m_editor; }
    void PAtivaModo(shell::ModoTela modo);

    // The chained checks of the dimension fields, as Enter runs them.
    bool CapacidadeExit2();
    bool DiametroExit2();
    bool ComprimentoExit2();

    void BtOkClick();
    void BtCancelarClick();
    void BtPesquisarClick();
    void PCarregaLinhaPesquisa(int linha);
    void BtAntClick();
    void BtProxClick();

    // The grid's keys.
    void gradeEnter();
    void gradeInsert();
    void gradeDelete();

    QSize sizeHint() const override { return {620, 560}; }

protected:
    bool FTeclaEnter(int &tecla) override;
    bool FTeclaEsc(int &tecla) override;
    bool FTeclaSetaAcima(int &tecla) override;
    void showEvent(QShowEvent *evento) override;

private:
    DimensoesTabela dimensoes() const;
    void PExecutaOpcao();
    void PHabilitaBtn(bool sim);
    void PHabilitaCampos(bool sim);
    void PLimpaCampos();
    void PMostraDados();
    void PImprime();
    bool perguntaExclusao();
    void mostraGrade(int linha = -1);
    void leVolumes();
    void mostraPesquisa(bool sim);
    void recusa(const QString &mensagem);

    db::Conexao &m_cx;
    EditorTabelaMedicao m_editor;
    bool m_mostrada = false;
    std::vector<DimensoesTabela> m_lista;
    int m_linhaLista = -1;
    QWidget *m_corpo = nullptr;
};

} // namespace posto
