#pragma once

#include "pdv/ConfiguracaoPdv.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Sessao.h"
#include "shell/ui/LigacaoFoco.h"

#include <QDialog>

#include <map>
#include <tuple>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace shell {
class TecladoDialogo;
}

namespace pdv {

// "Configurações do PDV": the counter's settings on twelve pages. Ok checks, asks the supervisor,
// writes everything in one transaction and closes; Esc leaves without saving (what the F11/F12
// buttons wrote stays).
class TFCoPDVNF : public QDialog
{
    Q_OBJECT
public:
    TFCoPDVNF(db::Conexao &conexao, const shell::Sessao &sessao, QWidget *parent = nullptr);

    // Loads the settings into the controls (the form does it when first shown).
    void carrega();
    // The save; true when written (the form then closes).
    bool BtOkClick();

    QWidget *controle(const QString &nome) const;
    QCheckBox *marca(const QString &nome) const;
    QComboBox *escolha(const QString &nome) const;
    QLineEdit *edicao(const QString &nome) const;
    // The settings as the controls hold them.
    ConfiguracaoPdv ajustesDaTela() const;
    bool reiniciarPdv() const { return m_reiniciar; }

    QTabWidget *Paginas = nullptr;
    QPushButton *BtOk = nullptr;
    QPushButton *btPermF11 = nullptr;
    QPushButton *btPermF12 = nullptr;
    QLineEdit *SenhaParaTroca = nullptr;
    QLineEdit *SenhaProposta = nullptr;
    QLineEdit *ConfirmaSenhaProposta = nullptr;
    QCheckBox *GeraArqECF = nullptr;
    QLineEdit *CaminhoTXTECF = nullptr;
    QCheckBox *PermiteOrcNfPDV = nullptr;
    QListWidget *ListaUsuarios = nullptr;
    QGroupBox *GrupoListaUsuarios = nullptr;
    QListWidget *CheckUsuarioSomatoria = nullptr;
    QGroupBox *GrupoNaoValidaEst = nullptr;
    QListWidget *ClbGrupo = nullptr;
    QListWidget *ClbSubGrupo = nullptr;
    QListWidget *ListaGruposProd = nullptr;
    QPushButton *btCodificar = nullptr;
    QGroupBox *BoxCodificacao = nullptr;
    QLineEdit *CL[12] = {};
    QPushButton *btCodificarOk = nullptr;
    QPushButton *btCodificarLimpar = nullptr;
    QPushButton *btCodificarCancel = nullptr;
    QGroupBox *BoxTroca = nullptr;
    QPushButton *BtnConfiguraBalanca = nullptr;
    // "Exportar Arquivos Para Balança" and its gauge.
    QPushButton *BtFilizola = nullptr;
    QPushButton *BtToledo = nullptr;
    QProgressBar *Barra = nullptr;
    QTabWidget *PaginasBalanca = nullptr;
    QLabel *LblDescricao = nullptr;
    // The accounts per instalment: [0] cheques, [1] receivables.
    QLineEdit *Parcela[2] = {};
    QLineEdit *ContaRedu[2] = {};
    QComboBox *MostraContaCt[2] = {};
    QPushButton *BtInclui[2] = {};
    QTableWidget *DbgContas[2] = {};

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    shell::LigacaoFoco m_ligacaoFoco; // shows or hides the users' list
    void montaPaginas();
    void montaListas();
    void ligaTeclas();
    void teclaEsc();
    void mostraListaUsuarios();
    bool abreListaVazia(const QString &campo);
    void ligaRegras();
    void aplicaRegras();
    void aplicaRegrasUmaVez();
    QWidget *criaControle(const AjustePdv &a);
    void mostraAjuste(const AjustePdv &a);
    void habilitaTroca(bool ligada);
    void mostraContas(int qual);
    bool confereConta(int qual);
    void preencheSubgrupos();
    bool codificacaoOk();
    void permissoesTecla(bool f12);
    bool confereSaida(const QString &nome);
    QString opcaoNaTela(const QString &nome) const;

    db::Conexao &m_conexao;
    shell::Sessao m_sessao;
    ConfiguracaoPdv m_carregado;
    ConfiguracaoPdv m_trabalho; // the lists as edited
    std::map<QString, QWidget *> m_controles;
    std::map<QString, QLabel *> m_rotulos;
    bool m_carregou = false;
    bool m_reiniciar = false;
    bool m_aplicando = false;
    shell::TecladoDialogo *m_teclado = nullptr;
    // The sale operations (code, text, TPOPERACAO): the open list holds only the sale types.
    std::vector<std::tuple<QString, QString, QString>> m_operacoes;
};

} // namespace pdv
