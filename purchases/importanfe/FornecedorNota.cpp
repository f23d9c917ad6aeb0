#include "purchases/importanfe/FornecedorNota.h"

#include "purchases/importanfe/DmImportaNfe.h"
#include "registers/CidadeImportada.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "suppliers/AcessoFornecedor.h"
#include "suppliers/CompletaFornecedor.h"

namespace compras {

QString FPerguntaCadastraFornecedor()
{
    return QString::fromUtf8("Fornecedor da NF-e não está cadastrado no sistema. Deseja cadastrá-lo?");
}

FornecedorDaNota FFornecedorDaNota(db::Conexao &conexao, const shell::Sessao &sessao,
                                   TClassNFeImportaXML &leitor, const shell::Respostas &respostas)
{
    FornecedorDaNota r;
    const QString cnpj = FDocumentoLimpo(leitor.FEmitCNPJ()), cpf = FDocumentoLimpo(leitor.FEmitCPF());
    if (cnpj.isEmpty() && cpf.isEmpty())
        return r;
    QString codigo;
    try {
        respostas.recomeca();
        shell::PExecutaUnidade(conexao, [&] {
            codigo.clear();
            // One rule for the start-up, the registration and the links: the CNPJ first, then the CPF.
            if (!cnpj.isEmpty())
                codigo = fornecedores::FCodigoPorDocumento(conexao, cnpj);
            if (codigo.isEmpty() && !cpf.isEmpty())
                codigo = fornecedores::FCodigoPorDocumento(conexao, cpf);
            TDmImpNfe dm(conexao);
            if (codigo.isEmpty()) {
                if (!respostas.pergunta(FPerguntaCadastraFornecedor())) {
                    r.cancela = true;
                    return;
                }
                codigo = dm.PCadastraEmitente(sessao, leitor);
                return;
            }
            // A registered supplier keeps its city; one without a city takes the invoice's.
            if (!leitor.FEmitCMun().trimmed().isEmpty()) {
                const QString cidade = cadastros::PGravaCidadeMunicipio(conexao, leitor.FEmitCMun(),
                                                                        leitor.FEmitXMun(), leitor.FEmitUF());
                if (!cidade.isEmpty())
                    fornecedores::PCompletaFornecedor(conexao, codigo,
                                                      {{QStringLiteral("CODCIDADE"), cidade}});
            }
        });
    } catch (const shell::ErroPergunta &p) {
        FornecedorDaNota q;
        static_cast<shell::Recusa &>(q) = shell::Recusa::perguntando(p.texto());
        return q;
    } catch (const std::exception &e) {
        const auto *negocio = dynamic_cast<const shell::ErroNegocio *>(&e);
        r.texto = QString::fromUtf8("Erro na atualização do fornecedor!\rMotivo: ") +
                  (negocio ? negocio->texto() : QString::fromUtf8(e.what()));
        r.tipo = shell::TipoMensagem::Informacao;
        return r;
    }
    if (r.cancela || codigo.isEmpty())
        return r;
    if (const auto f = fornecedores::leFornecedor(conexao, codigo)) {
        r.codigo = f->codigo.trimmed();
        r.nome = f->nome.trimmed();
        r.estado = f->estado.trimmed();
    }
    return r;
}

} // namespace compras
