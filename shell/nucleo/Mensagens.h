#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace shell {

// What the user is shown. Logic code reports through this interface, so it runs headless: the
// program installs a message-box implementation (shell/ui), tests install a recorder.
enum class TipoMensagem
{
    Informacao,
    Aviso,
    Erro,
    Exclamacao
};

class Mensageiro
{
public:
    virtual ~Mensageiro() = default;
    // A modal box with an OK button.
    virtual void mostrar(TipoMensagem tipo, const QString &titulo, const QString &texto) = 0;
    // A Yes/No question; true for Yes.
    virtual bool confirmar(const QString &titulo, const QString &texto) = 0;
};

// The installed messenger; without one, messages go to the standard error output and
// questions are answered No.
Mensageiro &mensageiro();
// Installs `m` (not owned; nullptr goes back to the default) and returns the previous one.
Mensageiro *defineMensageiro(Mensageiro *m);

// Convenience calls on the installed messenger.
void mostraMensagem(TipoMensagem tipo, const QString &titulo, const QString &texto);
bool confirma(const QString &titulo, const QString &texto);

// Keeps what was shown; answers questions with `resposta`. Installs itself while it lives.
class MensageiroGravador : public Mensageiro
{
public:
    struct Mensagem
    {
        TipoMensagem tipo;
        QString titulo;
        QString texto;
    };

    explicit MensageiroGravador(bool resposta = false);
    ~MensageiroGravador() override;

    void mostrar(TipoMensagem tipo, const QString &titulo, const QString &texto) override;
    bool confirmar(const QString &titulo, const QString &texto) override;

    const std::vector<Mensagem> &mensagens() const { return m_mensagens; }
    QStringList textos() const;
    void limpa() { m_mensagens.clear(); }
    bool resposta = false;

private:
    std::vector<Mensagem> m_mensagens;
    Mensageiro *m_anterior = nullptr;
};

} // namespace shell
