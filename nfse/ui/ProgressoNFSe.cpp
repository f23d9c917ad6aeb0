#include "ProgressoNFSe.h"

#include "nfse/FuncoesNFSe.h"
#include "shell/ui/ProgressoNFSE.h"

#include <QPointer>

namespace nfse {

namespace {

class ProgressoJanela : public IProgressoNFSe
{
public:
    void mostra() override
    {
        if (!m_janela)
            m_janela = shell::TFrmProgressoNFSE::abre();
    }
    void fecha() override
    {
        if (m_janela) {
            m_janela->close();
            delete m_janela.data();
        }
    }
    void inicia(int maximo) override
    {
        if (m_janela)
            m_janela->PIniciaProgresso(maximo);
    }
    void mensagem(const QString &texto) override
    {
        if (m_janela)
            m_janela->PMensagem(texto);
    }
    void avanca() override
    {
        if (m_janela)
            m_janela->PAvancaProgresso();
    }

private:
    QPointer<shell::TFrmProgressoNFSE> m_janela;
};

} // namespace

void instalaProgressoJanelaNFSe()
{
    static ProgressoJanela janela;
    instalaProgressoNFSe(&janela);
}

} // namespace nfse
