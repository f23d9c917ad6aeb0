#pragma once

#include "registers/FinanceiroPrazos.h"
#include "shell/ui/FrmCadastroBasico.h"

#include <map>
#include <optional>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QWidget;

namespace shell {
class EditorPesquisa;
}

namespace cadastros {

// "Cadastro de Prazos de Pagamento": the payment terms on the shared register base.
class TCadCdPra : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TCadCdPra(QWidget *parent = nullptr);

    // The control of a CONDPAG field by its name ("CodPrazo", "Prazo1", "Percent1", ...).
    QLineEdit *campo(const QString &nome) const;
    QCheckBox *marca(const QString &nome) const;
    QWidget *grupo(const QString &nome) const; // "rgCondicao", "rgTipoVenda", "rgTipoIntegracao"

    void PLimpaCampos(QObject *componente) override;
    void PHabilitaCampos(QObject *componente, bool habilita) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

    bool FLocalizaChave() override;
    void PMostraDados() override;
    void PGravaDados() override;
    bool FValidaDados() override;
    void PExcluiRegistroAtual() override;
    void PProximoRegistro() override;
    void PRegistroAnterior() override;
    void PPreencheGradePesquisa() override;

private:
    void imprimeLista() override;
    void montaCampos();
    void PHabilitaCondicao();
    void PMostraIntegracao();
    TDadosPrazo dadosDaTela() const;
    bool recusa(const RecusaPrazo &r);
    TCadastroPrazos *prazos();
    void mostra(const QString &codigo);
    void mostraVizinho(shell::Sentido sentido);
    bool teclaGrade(QKeyEvent *evento);

    std::optional<TCadastroPrazos> m_prazos;
    std::optional<TDadosPrazo> m_atual; // the term on screen
    bool m_comMovimento = false;
    bool m_integracao = false; // PARACAD.HabilitaCamposIntegCondPag
    QString m_textoPesquisa;   // typed in the search grid
    std::map<QString, QLineEdit *> m_campos;
    std::map<QString, QCheckBox *> m_marcas;
    std::map<QString, QWidget *> m_grupos;
    std::map<QString, QLabel *> m_rotulos; // by the name of the field they caption
    shell::EditorPesquisa *m_forma = nullptr;
    bool m_ajustado = false; // the child window fitted to the fields shown
    QWidget *m_painelIntegracao = nullptr;
    QStackedWidget *m_paginasIntegracao = nullptr; // the bank page and the cash page
    shell::EditorPesquisa *m_caixa = nullptr;      // the cash account
    QLabel *m_rotuloDiasCompensacao = nullptr;
};

} // namespace cadastros
