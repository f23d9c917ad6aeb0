#include "nfe/publicacao/DadosNFe.h"

#include "nfe/publicacao/FilaPublicacao.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/ErroNegocio.h"

namespace nfe {

namespace {

QString recusa(const QString &valor, int tamanho, const QString &branco, const QString &errado)
{
    if (valor.isEmpty())
        return branco;
    if (valor.size() != tamanho)
        return errado;
    return {};
}

} // namespace

void TDadosNFe::PLimpa()
{
    TipoNFe = TTipoNFe::tpNFe;
    TipoSincNFe = TTipoSincNFe::tsEMISSAO;
    Ambiente = TAmbienteNFe::taHomologacao;
    Data = QDate();
    m_codEmpresa.clear();
    m_numNF.clear();
    m_serie.clear();
}

void TDadosNFe::SetCodEmpresa(const QString &valor)
{
    const QString v = valor.trimmed();
    if (const QString r = recusa(v, 2, kMsgEmpresaBranco, kMsgEmpresaTamanho); !r.isEmpty())
        throw shell::ErroNegocio(r);
    m_codEmpresa = v;
}

void TDadosNFe::SetNumNF(const QString &valor)
{
    const QString v = valor.trimmed();
    if (const QString r = recusa(v, 8, kMsgNumeroBranco, kMsgNumeroTamanho); !r.isEmpty())
        throw shell::ErroNegocio(r);
    m_numNF = v;
}

void TDadosNFe::SetSerie(const QString &valor)
{
    const QString v = valor.trimmed();
    if (const QString r = recusa(v, 1, kMsgSerieBranco, kMsgSerieTamanho); !r.isEmpty())
        throw shell::ErroNegocio(r);
    m_serie = v;
}

QString TDadosNFe::FRecusaChave() const
{
    if (QString r = recusa(m_codEmpresa, 2, kMsgEmpresaBranco, kMsgEmpresaTamanho); !r.isEmpty())
        return r;
    if (QString r = recusa(m_numNF, 8, kMsgNumeroBranco, kMsgNumeroTamanho); !r.isEmpty())
        return r;
    return recusa(m_serie, 1, kMsgSerieBranco, kMsgSerieTamanho);
}

QString FTipoNotaTexto(TTipoNFe tipo)
{
    return tipo == TTipoNFe::tpNFSe ? QStringLiteral("NFS-e") : QStringLiteral("NF-e");
}

void TClassDisponibilizaNFeWSKvz::PAdicionaFila(const TDadosNFe &Dados, bool EmTransacao)
{
    try {
        if (const QString r = Dados.FRecusaChave(); !r.isEmpty())
            throw shell::ErroNegocio(r);
        const NotaPublicacao nota{Dados.TipoNFe, Dados.TipoSincNFe, Dados.CodEmpresa(), Dados.NumNF(),
                                  Dados.Serie()};
        if (EmTransacao) {
            db::Transacao t(m_conexao);
            marcaPendente(m_conexao, nota);
            t.confirmar();
        } else {
            marcaPendente(m_conexao, nota);
        }
    } catch (const std::exception &e) {
        const auto *negocio = dynamic_cast<const shell::ErroNegocio *>(&e);
        const QString motivo = negocio ? negocio->texto() : QString::fromUtf8(e.what());
        throw shell::ErroNegocio(
            QStringLiteral("Ao adicionar a ") + FTipoNotaTexto(Dados.TipoNFe) +
            QStringLiteral(" na fila de sincronização com o webservice da KVZ Informática, ") +
            QStringLiteral("o seguinte erro foi encontrado:") + QStringLiteral("\r\r") + motivo);
    }
}

} // namespace nfe
