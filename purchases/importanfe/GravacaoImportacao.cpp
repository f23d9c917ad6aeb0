#include "purchases/importanfe/GravacaoImportacao.h"

#include "purchases/entrada/Cabecalho.h"
#include "purchases/entrada/ModosItem.h"
#include "purchases/entrada/NavegacaoItens.h"
#include "purchases/importanfe/DmImportaNfe.h"
#include "purchases/importanfe/ImportacaoItens.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// The hand-over into the entry failed (the registration goes back with it, in the same unit).
const QString kErroTransferencia =
    QStringLiteral("Erro ao carregar tela de \"Entrada de Produtos\"!\rMotivo: ");

QString motivo(const std::exception &e)
{
    const auto *negocio = dynamic_cast<const shell::ErroNegocio *>(&e);
    return negocio ? negocio->texto() : QString::fromUtf8(e.what());
}

} // namespace

QString FGravaImportacaoNFe(db::Conexao &conexao, EntradaProdutos &e, MapeamentoNFe &m,
                            const QString &arquivo, const QString &versao, const QDate &hoje,
                            const PortasGravacao &portas)
{
    const shell::Sessao &sessao = e.sessao();
    EntradaProdutos copia = e;
    // The codes the unit gives the mapping are the unit's: a run again after a conflict, or a second "&OK"
    // after a refusal, starts from the clerk's own, never from a code that was rolled back.
    const QString codFornec = m.codFornec, codTranspt = m.dados.codTranspt, nomeTranspt = m.dados.nomeTranspt;
    const auto desfazCodigos = [&] {
        m.codFornec = codFornec;
        m.dados.codTranspt = codTranspt;
        m.dados.nomeTranspt = nomeTranspt;
    };
    try {
        shell::PExecutaUnidade(conexao, [&] {
            desfazCodigos();
            m.PAtualizaLeitor();
            TDmImpNfe dm(conexao);
            const TDmImpNfe::Cadastrados c = dm.PAtualizaCadastros(sessao, m.leitor(), m.mapa);
            if (m.codFornec.isEmpty())
                m.codFornec = c.codFornec;
            if (m.dados.codTranspt.isEmpty() && !c.codTranspt.isEmpty()) {
                m.dados.codTranspt = c.codTranspt;
                if (const auto t = cadastros::FTransportadoraNFe(conexao, c.codTranspt))
                    m.dados.nomeTranspt = t->nome;
            }
            dm.PGravaNfeImportadaArquivo(sessao.CodEmpresaAtual, m.codFornec, arquivo, m.numeroNf);
            copia = e;
            try {
                m.PTransfereEntrada(copia);
            } catch (const std::exception &ex) {
                throw shell::ErroNegocio(kErroTransferencia + motivo(ex));
            }
            copia.defineTexto(QStringLiteral("CCFOP"), copia.cfopsImportados.left(9));
            copia.defineTexto(QStringLiteral("CCFOP2"), copia.cfopsImportados.mid(9, 9));
            // The entry's own header check, on what was just registered: refused, nothing stays.
            if (const shell::Recusa r = FValidaCabecalho(conexao, copia, hoje); r.recusada())
                throw shell::ErroNegocio(r.texto);
            // The entry itself, header and items, in the same unit.
            FImportaNFe(conexao, copia, m.leitor(), versao, portas);
        });
    } catch (const std::exception &ex) {
        desfazCodigos();
        // The entry's own save words its failure itself.
        const QString t = motivo(ex);
        if (t.startsWith(S("Não foi possível importar a NF-e.")) || t.startsWith(kErroTransferencia) ||
            t == FMensagemNfeJaImportada())
            return t;
        return S("Erro na importação da NF-e!\rMotivo: ") + t;
    }
    e = std::move(copia);
    return {};
}

QString FGravaRecebimentoTransferencia(db::Conexao &conexao, EntradaProdutos &e, MapeamentoNFe &m,
                                       const NotaSaidaTransf &nota, bool atualizaEstoque, const QDate &hoje,
                                       const PortasGravacao &portas)
{
    const shell::Sessao &sessao = e.sessao();
    EntradaProdutos copia = e;
    try {
        shell::PExecutaUnidade(conexao, [&] {
            m.PAtualizaLeitor();
            PRecebeNotaTransferencia(conexao, sessao, nota, m.codFornec, m.numeroNf, atualizaEstoque);
            copia = e;
            m.PTransfereEntrada(copia);
            copia.defineTexto(QStringLiteral("CCFOP"), copia.cfopsImportados.left(9));
            copia.defineTexto(QStringLiteral("CCFOP2"), copia.cfopsImportados.mid(9, 9));
            copia.campo(QStringLiteral("CodOper")).habilitado = false;
            if (const shell::Recusa r = FValidaCabecalho(conexao, copia, hoje); r.recusada())
                throw shell::ErroNegocio(r.texto);
            FImportaNFe(conexao, copia, m.leitor(), QStringLiteral("v200"), portas, true);
            PVinculaEntradaTransferencia(conexao, sessao, nota, m.codFornec, m.numeroNf);
        });
    } catch (const std::exception &ex) {
        const QString t = motivo(ex);
        if (t.startsWith(S("Não foi possível importar a NF-e.")) || t == FMensagemTransferenciaJaRecebida())
            return t;
        return S("Erro na importação da NF-e!\rMotivo: ") + t;
    }
    e = std::move(copia);
    return {};
}

void PDepoisDaImportacao(db::Conexao &conexao, EntradaProdutos &e)
{
    PDepoisDeGravarCabecalho(conexao, e);
    BtIncItensClick(e);
    for (const char *n : {"BtParcelas", "BtAlt", "BtExc"})
        e.campo(QString::fromLatin1(n)).habilitado = false;
}

} // namespace compras
