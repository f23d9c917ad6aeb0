#pragma once

#include "security/LeitorBiometrico.h"

#include "shell/db/Conexao.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace seguranca {

// "Cadastro de Digitais": enrols the three templates of one user with the global reader. The
// users register opens it only when a reader exists.
class TCadDigitais : public QDialog
{
    Q_OBJECT
public:
    explicit TCadDigitais(db::Conexao &conexao, QWidget *parent = nullptr);
    ~TCadDigitais() override;

    // The enrolment run: the new templates when a capture ended well, else `digitais`.
    TDigitais PExecuta(const TDigitais &digitais, const QString &usuario);

    // The run's parts around the modal loop (tests drive the reader in between).
    void PPreparaExecucao(const TDigitais &digitais, const QString &usuario);
    TDigitais PTerminaExecucao();

    void PIniciaLeitor();
    void BtnCadastrarClick();
    void BtnTestarClick();
    void PReativaLeitor();
    void PCapturaConcluida(bool acaoOk, const QString &mensagem);
    void PVerificaDigitalRepetida(bool acaoOk);

    QLabel *LbMensagem = nullptr;
    QLabel *LbNumLeitores = nullptr;
    QLabel *LbLeitorAtual = nullptr;
    QPlainTextEdit *MeNumSerie = nullptr;
    QPushButton *BtnOK = nullptr;
    QPushButton *BtnCadastrar = nullptr;
    QPushButton *BtnTestar = nullptr;
    QPushButton *BtReativarLeitor = nullptr;

    QString Usuario;
    TColecaoUsuarioBiometrico UsuariosBiometricos;

private:
    void ligaAvisos();
    void soltaLeitor();

    db::Conexao &m_conexao;
    TDigitais m_resultado;
    bool m_ligado = false;
};

} // namespace seguranca
