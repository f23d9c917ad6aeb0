#include "purchases/importanfe/FornecedorNota.h"

#include "purchases/importanfe/DmImportaNfe.h"
#include "shell/nucleo/ErroNegocio.h"
#include "suppliers/AcessoFornecedor.h"
#include "suppliers/Fornecedores.h"

namespace compras {

QString FPerguntaCadastraFornecedor()
{
    return QString::fromUtf8("Fornecedor da NF-e não está cadastrado no sistema. Deseja cadastrá-lo?");
}

FornecedorDaNota FFornecedorDaNota(db::Conexao &conexao, TClassNFeImportaXML &leitor,
                                   const shell::Respostas &respostas)
{
    FornecedorDaNota r;
    const QString cnpj = FDocumentoLimpo(leitor.FEmitCNPJ()), cpf = FDocumentoLimpo(leitor.FEmitCPF());
    if (cnpj.isEmpty() && cpf.isEmpty())
        return r;
    const auto falha = [&r](const QString &motivo) {
        r.texto = QString::fromUtf8("Erro na atualização do fornecedor!\rMotivo: ") + motivo;
        r.tipo = shell::TipoMensagem::Informacao;
        return r;
    };
    try {
        respostas.recomeca();
        // One rule for the start-up, the registration and the links: the CNPJ first, then the CPF.
        QString codigo;
        if (!cnpj.isEmpty())
            codigo = fornecedores::FCodigoPorDocumento(conexao, cnpj);
        if (codigo.isEmpty() && !cpf.isEmpty())
            codigo = fornecedores::FCodigoPorDocumento(conexao, cpf);
        if (!codigo.isEmpty()) {
            if (const auto f = fornecedores::leFornecedor(conexao, codigo)) {
                r.codigo = f->codigo.trimmed();
                r.nome = f->nome.trimmed();
                r.estado = f->estado.trimmed();
            }
            return r;
        }
        if (!respostas.pergunta(FPerguntaCadastraFornecedor())) {
            r.cancela = true;
            return r;
        }
        // Registered by the save's unit with the rest of the import, so that a refused or cancelled import
        // leaves no supplier behind; a numbering the clerk types refuses it now, before any mapping.
        if (fornecedores::FCarregaParametrosFornecedor(conexao).codFornecEmp == QLatin1String("M"))
            return falha(FMensagemEmitenteSemCodigo(cnpj.isEmpty() ? cpf : cnpj));
        r.nome = leitor.FEmitXNome().trimmed();
        r.estado = leitor.FEmitUF().trimmed();
    } catch (const shell::ErroPergunta &p) {
        FornecedorDaNota q;
        static_cast<shell::Recusa &>(q) = shell::Recusa::perguntando(p.texto());
        return q;
    } catch (const std::exception &e) {
        const auto *negocio = dynamic_cast<const shell::ErroNegocio *>(&e);
        return falha(negocio ? negocio->texto() : QString::fromUtf8(e.what()));
    }
    return r;
}

} // namespace compras
