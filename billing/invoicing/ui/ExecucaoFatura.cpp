#include "billing/invoicing/ui/ExecucaoFatura.h"

#include "billing/invoicing/ui/DevolucaoFaturaTela.h"
#include "billing/invoicing/ui/LiberaSaltoNF.h"
#include "shell/nucleo/Mensagens.h"

#include <QApplication>

namespace faturamento {

ExecucaoFatura::ExecucaoFatura(PassosFatura &passos, PosFaturamento &pos) : m_run(*this, passos, pos) {}

bool ExecucaoFatura::confirma(const QString &texto)
{
    return shell::confirma(QString(), texto);
}

bool ExecucaoFatura::liberaSaltoNumeracao(db::Conexao &nf, const ContextoNumeracaoNF &contexto,
                                          const QString &serie)
{
    return FPedeLiberacaoSaltoNF(nf, contexto, serie, QApplication::activeWindow());
}

void ExecucaoFatura::informa(const shell::Aviso &aviso)
{
    shell::mostraMensagem(aviso.tipo, aviso.titulo, aviso.texto);
}

PassosFatura *&ExecucaoFatura::passos()
{
    static PassosFatura *p = nullptr;
    return p;
}

PosFaturamento *&ExecucaoFatura::pos()
{
    static PosFaturamento *p = nullptr;
    return p;
}

namespace {

// The program's own steps where the run leaves them to a form: the return's questions in their boxes.
class PassosPrograma : public PassosFatura
{
public:
    std::optional<RespostasDevolucao> perguntaDevolucao(db::Conexao &conexao,
                                                        const EntradaDevolucao &e) override
    {
        return FPerguntaDevolucao(conexao, e, QApplication::activeWindow());
    }
};

} // namespace

ExecucaoFatura &ExecucaoFatura::programa()
{
    static PassosPrograma passosPadrao;
    static PosFaturamento posPadrao;
    static ExecucaoFatura e(passos() ? *passos() : passosPadrao, pos() ? *pos() : posPadrao);
    return e;
}

} // namespace faturamento
