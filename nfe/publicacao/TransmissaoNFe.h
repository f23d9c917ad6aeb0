#pragma once
// The one publication thread: woken after an authorisation, an NFS-e or a billing cancellation, it
// publishes the branch's pending notes one by one on a database connection of its own, at low
// priority, then sleeps until the next wake-up. The program's exit stops it.

#include "nfe/publicacao/Trabalhador.h"
#include "shell/db/Conexao.h"

#include <QDate>
#include <QString>

#include <memory>
#include <mutex>

namespace nfe {

class TClassTransmissaoNFeWSKvz
{
public:
    // The single instance, created on first use under a lock; its thread starts with the first
    // PIniciaTransmissao.
    static TClassTransmissaoNFeWSKvz &FInstancia();
    // Starts the branch's NF-e log, logs "Inicia Transmissao" and hands the connection's settings,
    // the branch and the date to the thread, started or woken (a call while it runs only wakes it).
    static void PIniciaTransmissao(db::Conexao &conexao, const QString &codEmpresa,
                                   const QDate &dataMovimento);
    // The program's exit: the send in progress is abandoned (the note stays pending), the thread
    // ended and the instance freed.
    static void PFinalizaTransmissao();

    // The settings file read at each pass ("Corvane.ini" beside the program unless given).
    void defineArquivoConfiguracao(const QString &arquivo);
    const Trabalhador &trabalhador() const { return m_trabalhador; }

    ~TClassTransmissaoNFeWSKvz();

private:
    TClassTransmissaoNFeWSKvz();
    void passe(const std::atomic<bool> &parar);
    void registra(bool erro, const QString &texto);

    std::mutex m_dados; // what PIniciaTransmissao hands over
    db::Conexao::Parametros m_parametros;
    QString m_codEmpresa;
    QDate m_data;
    QString m_arquivoConfiguracao;
    // The thread's own.
    std::unique_ptr<db::Conexao> m_conexao;
    QString m_bancoConectado;
    QString m_recusaAvisada;
    Trabalhador m_trabalhador;
};

} // namespace nfe
